/*
 * Checks in which fixed step a delayed action runs, and when it must not run at all. The tests arm
 * the one shared timer, advance the game frame by frame, and compare the step numbers their
 * actions wrote down with the step the wait began in plus the delay divided by 0.02 s. The fixture
 * builds a small scene holding the timer and, unless told otherwise, the two panel flags that can
 * hold its count.
 */
#include "game/progression/WaitManager.h"

#include "ProgressionTestKit.h"

#include <vector>

namespace progression_test {
namespace {

/// The wait timer with the presenter's flags, counted in fixed steps of 0.02 s.
class WaitTimer : public FreshRun {
  protected:
    // withFlags is read while the scene is built, so a subclass has to set it before calling this.
    void SetUp() override {
        FreshRun::SetUp();
        h.Build([this](engine::Scene& scene) {
            scene.CreateRoot("WaitManager").AddComponent<WaitManager>();
            if (withFlags) AddPresenterFlags(scene);
        });
        h.Frames(1);
    }

    WaitManager& timer() { return *WaitManager::Instance(); }
    int step() { return h.engine().fixedStepCount(); }
    /// Runs frames until this many more fixed steps have passed.
    void RunSteps(int n) {
        const int until = step() + n;
        while (step() < until)
            h.Frames(1);
    }
    /// An action that notes the step it ran in.
    std::function<void()> Note(std::vector<int>& steps) {
        // The step is read when the action runs, not here; steps is held by reference, so the
        // vector must outlive the wait.
        return [this, &steps] { steps.push_back(step()); };
    }
    engine::ReactiveProperty<bool>& Flag(bool pause) {
        UIPresenters* presenters = UIPresenters::Instance();
        return pause ? presenters->pauseState : presenters->bantuanState;
    }

    bool withFlags = true;
    harness::GameHarness h;
};

TEST_F(WaitTimer, ANewWaitReplacesThePendingOneAndStartsFromZero) {
    std::vector<int> first, second;
    timer().Wait(1, Note(first));
    RunSteps(25);
    const int replacedAt = step();
    timer().Wait(1, Note(second));
    RunSteps(120);
    // The first wait was due 25 steps after the replacement, well inside the 120, so an empty list
    // shows it was dropped.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{replacedAt + 50});
}

TEST_F(WaitTimer, AShortWaitRunsInTheFirstStepThatReachesIt) {
    std::vector<int> ran;
    const int calledAt = step();
    timer().Wait(0.05f, Note(ran));
    RunSteps(10);
    EXPECT_EQ(ran, std::vector<int>{calledAt + 3}) << "0.06 s is the first count past 0.05 s";
}

TEST_F(WaitTimer, NonPositiveDelaysNeverRunAndDropWhatWasPending) {
    std::vector<int> ran;
    timer().Wait(1, Note(ran));
    timer().Wait(0, Note(ran));
    RunSteps(100);
    timer().Wait(-1, Note(ran));
    RunSteps(100);
    EXPECT_TRUE(ran.empty());
}

class WaitTimerHeld : public WaitTimer, public ::testing::WithParamInterface<bool> {};

TEST_P(WaitTimerHeld, ThePanelHoldsTheCountWhileItIsOpen) {
    std::vector<int> ran;
    timer().Wait(1, Note(ran));
    RunSteps(25);
    Flag(GetParam()).SetValue(true);
    h.Seconds(10);
    EXPECT_TRUE(ran.empty());
    Flag(GetParam()).SetValue(false);
    // 25 of the 50 steps in 1 s were counted before the panel opened, which leaves 25.
    const int resumedAt = step();
    RunSteps(60);
    EXPECT_EQ(ran, std::vector<int>{resumedAt + 25}) << "1 s of play in all";
}

INSTANTIATE_TEST_SUITE_P(Panels, WaitTimerHeld, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Pause" : "Hint"; });

TEST_F(WaitTimer, AChainOfOneSecondTicksFreezesUnderThePausePanelAndEndsOnStop) {
    std::vector<int> ticks;
    std::function<void()> tick = [&] {
        ticks.push_back(step());
        timer().Wait(1, tick);
    };
    const int startedAt = step();
    timer().Wait(1, tick);
    RunSteps(160);
    EXPECT_EQ(ticks, (std::vector<int>{startedAt + 50, startedAt + 100, startedAt + 150}));

    Flag(true).SetValue(true);
    RunSteps(200);
    EXPECT_EQ(ticks.size(), 3u);
    Flag(true).SetValue(false);
    const int resumedAt = step();
    RunSteps(45);
    EXPECT_EQ(ticks.back(), resumedAt + 40) << "the 10 steps counted before the pause remain";

    // The fourth tick has armed a fifth wait, which this drops; otherwise 200 steps would bring
    // four more ticks.
    timer().StopWait();
    RunSteps(200);
    EXPECT_EQ(ticks.size(), 4u);
}

class WaitTimerAlone : public WaitTimer {
  protected:
    void SetUp() override {
        withFlags = false;
        WaitTimer::SetUp();
    }
};

TEST_F(WaitTimerAlone, CountsWithoutAGameScreen) {
    std::vector<int> ran;
    const int calledAt = step();
    // 0.1 s is five steps of 0.02 s, and the wait runs in the step that reaches it exactly.
    timer().Wait(0.1f, Note(ran));
    RunSteps(20);
    EXPECT_EQ(ran, std::vector<int>{calledAt + 5});
}

} // namespace
} // namespace progression_test
