/*
 * Checks when a sequence resumes and what stops it. A Script behaviour runs a body given by the
 * test and notes each step with its frame number. Fixture puts it on "Panel" and runs one frame,
 * so sequences start in frame 1 and the expected numbers count from there. Starting runs the body
 * to its first wait at once; each later step needs frames to pass. Stopping takes hold at a wait,
 * so a step already running finishes.
 */
#include "engine/Behaviour.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

/// Runs a scripted sequence and writes down the frame of every step.
class Script : public Behaviour {
  public:
    std::vector<std::string> steps;
    // Kept as a member because a coroutine made from a lambda reads its captures through the
    // lambda object, which has to live as long as the sequence.
    std::function<Sequence(Script&)> body;
    std::uint64_t lastUpdate = 0;
    SequenceId id;

    // Adds " before update" when this frame's Update has not run yet. Expected steps without that
    // ending therefore also prove that sequences resume after the updates.
    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(Time::frameCount()) +
                        (lastUpdate == Time::frameCount() ? "" : " before update"));
    }
    // The id is stored only once StartSequence returns, after the first step has run; a body that
    // needs its own id has to wait first.
    void Run() { id = StartSequence(body(*this)); }

  protected:
    void Update() override { lastUpdate = Time::frameCount(); }
};

struct Fixture {
    GameHarness h;
    Script* script = nullptr;
    explicit Fixture(std::function<Sequence(Script&)> body) {
        h.Build([&](Scene& s) {
            script = &s.CreateRoot("Panel").AddComponent<Script>();
            script->body = std::move(body);
        });
        h.Frames(1); // frame 1
    }
};

struct WaitCase {
    float seconds;
    // 0.7 s is 42 frames, so 1 + 42 = 43; 0.175 s is 10.5 frames, rounded up to 11, so 12. A wait
    // of 0 still takes one frame and resumes in 2.
    std::uint64_t resumesInFrame; // started in frame 1 at 1/60 s
};

class SecondsWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SecondsWait, ResumesInTheFirstFrameAtLeastThatLateAfterTheUpdates) {
    const float seconds = GetParam().seconds;
    Fixture f([seconds](Script& s) -> Sequence {
        co_await Seconds(seconds);
        s.Note("resumed");
    });
    f.script->Run();
    f.h.Seconds(1.5);
    EXPECT_EQ(f.script->steps,
              (std::vector<std::string>{"resumed@" + std::to_string(GetParam().resumesInFrame)}));
}

INSTANTIATE_TEST_SUITE_P(Sequence, SecondsWait,
                         ::testing::Values(WaitCase{0.7f, 43}, WaitCase{0.175f, 12},
                                           WaitCase{1.0f / 60, 2}, WaitCase{0, 2},
                                           WaitCase{0.01f, 2}));

TEST(Sequence, RunsToItsFirstWaitAtOnce) {
    Fixture f([](Script& s) -> Sequence {
        s.Note("first");
        co_await NextFrame();
        s.Note("second");
    });
    f.script->Run();
    EXPECT_EQ(f.script->steps, (std::vector<std::string>{"first@1"}));
    f.h.Frames(1);
    EXPECT_EQ(f.script->steps.back(), "second@2");
}

TEST(Sequence, DeactivationStopsItAtItsNextWaitAndTheRunningStepFinishes) {
    Fixture f([](Script& s) -> Sequence {
        s.Note("one");
        co_await Seconds(0.1f);
        s.gameObject().SetActive(false); // the level finishing itself
        s.Note("rest of step two");
        co_await Seconds(0.1f);
        s.Note("three");
    });
    f.script->Run();
    f.h.Seconds(0.2);
    f.h.Get("Panel").SetActive(true);
    f.h.Seconds(0.5);
    // Two steps, as showing the panel again does not revive the sequence. The next line compares
    // only the 16 letters of the text and leaves the frame number open.
    ASSERT_EQ(f.script->steps.size(), 2u);
    EXPECT_EQ(f.script->steps[1].substr(0, 16), "rest of step two");
}

TEST(Sequence, DeactivatedFromOutsideItNeverResumesEvenWhenShownAgain) {
    Fixture f([](Script& s) -> Sequence {
        co_await Seconds(0.5f);
        s.Note("late");
    });
    f.script->Run();
    f.h.Seconds(0.2);
    f.h.Get("Panel").SetActive(false);
    // Off and on with no frame between: the sequence has to end at the moment of deactivation, as
    // a check made in the next frame would find the panel active.
    f.h.Get("Panel").SetActive(true);
    f.h.Seconds(1);
    EXPECT_TRUE(f.script->steps.empty());
}

TEST(Sequence, StopByIdEndsOnlyThatOne) {
    std::vector<std::string> done;
    GameHarness h;
    Script* s = nullptr;
    h.Build([&](Scene& scene) { s = &scene.CreateRoot("A").AddComponent<Script>(); });
    // The lambda is a named local so that it outlives the waits, because done is reached through
    // it. The name is taken by value, which gives each coroutine its own copy; a reference to the
    // temporary argument would dangle after the wait.
    auto waitThenNote = [&done](std::string name) -> Sequence {
        co_await Seconds(0.1f);
        done.push_back(name);
    };
    const SequenceId first = s->StartSequence(waitThenNote("first"));
    s->StartSequence(waitThenNote("second"));
    s->StopSequence(first);
    // Stopping the same id twice must not touch the second sequence.
    s->StopSequence(first);
    h.Seconds(0.2);
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    s->StopSequence(first); // long gone: harmless
}

TEST(Sequence, SequenceStoppingItselfFinishesItsStep) {
    Fixture f([](Script& s) -> Sequence {
        // Lets Run store the id before the next line uses it.
        co_await NextFrame();
        s.StopSequence(s.id);
        s.Note("after stop");
        co_await NextFrame();
        s.Note("never");
    });
    f.script->Run();
    f.h.Frames(3);
    ASSERT_EQ(f.script->steps.size(), 1u);
    EXPECT_EQ(f.script->steps[0], "after stop@2");
}

// The cycling pictures start their next round from the last step of the current one.
TEST(Sequence, ASequenceMayStartTheNextOneFromItsLastStep) {
    GameHarness h;
    Script* s = nullptr;
    h.Build([&](Scene& scene) { s = &scene.CreateRoot("A").AddComponent<Script>(); });
    s->body = [](Script& self) -> Sequence {
        co_await Seconds(0.1f);
        self.Note("round");
        self.Run();
    };
    s->Run();
    h.Seconds(0.35);
    // Rounds end near 0.1, 0.2 and 0.3 s; a fourth is waiting at 0.35 s. Hiding the object ends
    // that one, and with it the chain, since only a finished round starts another.
    EXPECT_EQ(s->steps.size(), 3u);
    h.Get("A").SetActive(false);
    h.Get("A").SetActive(true);
    h.Seconds(0.5);
    EXPECT_EQ(s->steps.size(), 3u);
}

TEST(Sequence, CannotStartOnAnInactiveObject) {
    Fixture f([](Script& s) -> Sequence {
        s.Note("ran");
        co_return;
    });
    f.h.Get("Panel").SetActive(false);
    // The body is still called to make the sequence, but none of its steps may run. The refusal
    // shows as an empty id and a line in the log.
    f.script->Run();
    EXPECT_FALSE(f.script->id);
    EXPECT_TRUE(f.script->steps.empty());
    EXPECT_FALSE(f.h.Log().empty());
}

} // namespace
