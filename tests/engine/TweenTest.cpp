/*
 * Checks that tweens move and scale an object in step with the engine's frames, land on their
 * exact targets and report completion at the right moment. The fixture builds a scene with one box
 * and runs a single frame; a test then starts tweens on the box and steps the harness to let time
 * pass. Sixty frames make a second, so expected frame numbers follow from the durations: a tween
 * of 0.1 s started after frame 1 ends in frame 7.
 */
#include "engine/Tween.h"

#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

struct TweenFixture : ::testing::Test {
    GameHarness h;
    GameObject* box = nullptr;
    TweenManager& tweens() { return h.engine().tweens(); }
    void SetUp() override {
        h.Build([this](Scene& s) { box = &s.CreateRoot("Box"); });
        // The start values differ from zero and from each other, so a tween that touches the wrong
        // axis shows up in the expected positions.
        box->transform().localPosition = {10, 20, 0};
        // After this frame the frame counter stands at 1, the base of the expected frames 61, 7
        // and 13 below.
        h.Frames(1);
    }
};

// One way of starting a one-second tween and the whole position and scale it must leave behind,
// untouched axes included. The name also becomes part of the test's name, so it must be unique and
// free of spaces.
struct EndCase {
    const char* name;
    std::function<TweenHandle(TweenManager&, GameObject&)> start;
    base::Vec3 position, scale;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class TweenEnd : public TweenFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnd, SetsTheExactEndValueAndCompletesInThatFrame) {
    int completedInFrame = 0;
    base::Vec3 positionAtCompletion, scaleAtCompletion;
    // The values are copied inside the callback, which proves that the end value is already in
    // place when completion is reported and not only after the frame.
    GetParam().start(tweens(), *box).OnComplete([&] {
        completedInFrame = static_cast<int>(Time::frameCount());
        positionAtCompletion = box->transform().localPosition;
        scaleAtCompletion = box->transform().localScale;
    });
    h.Frames(59);
    // Zero still means that the callback has not run.
    EXPECT_EQ(completedInFrame, 0);
    h.Frames(1); // one second after the start
    EXPECT_EQ(completedInFrame, 61);
    EXPECT_EQ(positionAtCompletion, GetParam().position);
    EXPECT_EQ(scaleAtCompletion, GetParam().scale);
    EXPECT_EQ(tweens().ActiveCount(box), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenEnd,
    ::testing::Values(
        EndCase{"LocalMove",
                [](TweenManager& tm, GameObject& o) {
                    return tm.LocalMove(o, {-300, 45, 0}, 1);
                },
                {-300, 45, 0},
                {1, 1, 1}},
        EndCase{"LocalMoveX",
                [](TweenManager& tm, GameObject& o) { return tm.LocalMoveX(o, 77, 1); },
                {77, 20, 0},
                {1, 1, 1}},
        EndCase{"LocalMoveY",
                [](TweenManager& tm, GameObject& o) { return tm.LocalMoveY(o, -3100, 1); },
                {10, -3100, 0},
                {1, 1, 1}},
        EndCase{"Scale",
                [](TweenManager& tm, GameObject& o) {
                    // 0.7 has no exact binary form, so a scale added up from small steps could
                    // miss it; the check needs the target itself.
                    return tm.Scale(o, {0.7f, 0.7f, 0.7f}, 1);
                },
                {10, 20, 0},
                {0.7f, 0.7f, 0.7f}},
        EndCase{"ScaleX",
                [](TweenManager& tm, GameObject& o) { return tm.ScaleX(o, 0, 1); },
                {10, 20, 0},
                {0, 1, 1}},
        EndCase{"Linear",
                [](TweenManager& tm, GameObject& o) {
                    return tm.LocalMoveX(o, 1, 1).SetEase(Ease::Linear);
                },
                {1, 20, 0},
                {1, 1, 1}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenFixture, DefaultEaseIsQuadraticEaseOut) {
    tweens().LocalMoveX(*box, 110, 1); // 100 units from 10
    h.Seconds(0.5);
    // With t = 0.5 the ease gives 1 - 0.5 * 0.5 = 0.75, hence 75 of the 100 units; a linear tween
    // would be at 60.
    EXPECT_NEAR(box->transform().localPosition.x, 10 + 75, 0.5f);
    h.Seconds(0.25);
    EXPECT_NEAR(box->transform().localPosition.x, 10 + 100 * (1 - 0.25f * 0.25f), 0.5f);
}

TEST_F(TweenFixture, KillStopsWhereItIsWithoutCompletion) {
    bool completed = false;
    tweens().LocalMoveX(*box, 110, 1).OnComplete([&] { completed = true; });
    tweens().Scale(*box, {2, 2, 2}, 1).OnComplete([&] { completed = true; });
    h.Seconds(0.5);
    // Killing by object ends both tweens, the move and the scale, and neither may call its
    // callback.
    tweens().Kill(*box);
    const base::Vec3 stoppedAt = box->transform().localPosition;
    h.Seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(box->transform().localPosition, stoppedAt);
    EXPECT_EQ(tweens().ActiveCount(box), 0);
}

TEST_F(TweenFixture, HandleKillEndsOneTweenAndIsHarmlessAfterTheEnd) {
    bool scaleDone = false;
    TweenHandle move = tweens().LocalMoveX(*box, 110, 0.5f);
    tweens().Scale(*box, {2, 2, 2}, 0.5f).OnComplete([&] { scaleDone = true; });
    // Killed before any frame has run, so the box must still be at exactly 10 later on.
    move.Kill();
    EXPECT_FALSE(move.IsPlaying());
    h.Seconds(0.6);
    EXPECT_TRUE(scaleDone);
    EXPECT_EQ(box->transform().localPosition.x, 10);
    move.Kill();
    // The handle outlives its tween here: changing the ease or the callback must still be possible
    // to chain and simply have no tween to act on.
    move.SetEase(Ease::Linear).OnComplete([] {});
}

TEST_F(TweenFixture, ShakeWithFadeOutReturnsToWhereItStarted) {
    box->transform().localScale = {1.2f, 1.2f, 1};
    tweens().ShakeScale(*box, 0.3f, 0.6f, 10, 90, true);
    float largestSwing = 0;
    // A shake of 0.3 s lasts 18 frames. The loop samples the first 17, and the frame after it must
    // restore the starting scale exactly.
    for (int i = 0; i < 17; ++i) {
        h.Frames(1);
        const base::Vec3 s = box->transform().localScale;
        largestSwing = std::max({largestSwing, std::fabs(s.x - 1.2f), std::fabs(s.y - 1.2f)});
    }
    EXPECT_GT(largestSwing, 0.05f);
    // The strength of 0.6 bounds the swing of each axis on its own; the small extra allows for
    // float rounding.
    EXPECT_LE(largestSwing, 0.6f + 1e-4f);
    h.Frames(1);
    EXPECT_EQ(box->transform().localScale, (base::Vec3{1.2f, 1.2f, 1}));
    EXPECT_EQ(tweens().ActiveCount(box), 0);
}

TEST_F(TweenFixture, CompletionMayStartTheNextTween) {
    std::vector<int> frames;
    tweens().LocalMoveX(*box, 0, 0.1f).OnComplete([&] {
        frames.push_back(static_cast<int>(Time::frameCount()));
        tweens().LocalMoveX(*box, 50, 0.1f).OnComplete([&] {
            frames.push_back(static_cast<int>(Time::frameCount()));
        });
    });
    h.Seconds(0.5);
    // The second tween starts inside frame 7 but takes its first step in the next one, so its six
    // frames end in 13 and not in 12.
    EXPECT_EQ(frames, (std::vector<int>{7, 13}));
    EXPECT_EQ(box->transform().localPosition.x, 50);
}

TEST_F(TweenFixture, TweenOfADestroyedObjectEndsQuietly) {
    bool completed = false;
    tweens().LocalMoveX(*box, 110, 0.5f).OnComplete([&] { completed = true; });
    box->Destroy();
    h.Seconds(1);
    EXPECT_FALSE(completed);
    // Counts the tweens of all objects, since the box may no longer be asked about once it is
    // destroyed.
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

} // namespace
