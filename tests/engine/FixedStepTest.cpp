/*
 * Checks the engine's fixed steps against its frames: how many 0.02 s steps a run of frames
 * yields, where they fall within a frame, and how much one long frame may catch up. StepClock adds
 * up both clocks from inside the hooks, and the tests feed frames of chosen lengths and compare
 * the totals.
 */
#include "EngineTestKit.h"
#include "support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::Trace;
using enginetest::Tracer;
using harness::GameHarness;

namespace {

/// Adds up fixed steps as the wait timer does, and the frame times beside them.
class StepClock : public Behaviour {
  public:
    int steps = 0;
    double counted = 0, countedByDelta = 0, frameTime = 0;

  protected:
    void FixedUpdate() override {
        ++steps;
        counted += Time::fixedDeltaTime();
        countedByDelta += Time::deltaTime(); // the step's duration here, as in a step's code
    }
    void Update() override { frameTime += Time::deltaTime(); }
};

struct RateCase {
    double frameSeconds;
    double runSeconds;
    int steps;
};

class FixedStepRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(FixedStepRate, FiftyStepsASecondWhateverTheFrameRate) {
    GameHarness h;
    StepClock* clock = nullptr;
    h.Build([&](Scene& s) { clock = &s.CreateRoot("Timer").AddComponent<StepClock>(); });
    // Rounded, because a quotient such as 3 / (1/60) may come out just under 180 and a bare cast
    // would lose a frame.
    const int frames =
        static_cast<int>(std::lround(GetParam().runSeconds / GetParam().frameSeconds));
    for (int i = 0; i < frames; ++i)
        h.engine().RunFrame(GetParam().frameSeconds);
    EXPECT_EQ(clock->steps, GetParam().steps);
    EXPECT_EQ(h.engine().fixedStepCount(), GetParam().steps);
    EXPECT_NEAR(clock->counted, GetParam().steps * 0.02, 1e-6);
    EXPECT_NEAR(clock->countedByDelta, GetParam().steps * 0.02, 1e-4);
    EXPECT_NEAR(clock->frameTime, GetParam().runSeconds, 1e-4);
}

// At 0.05 s a frame, 20 frames carry 2.5 steps each; the half step has to be kept for the next
// frame to reach 50.
INSTANTIATE_TEST_SUITE_P(FixedStep, FixedStepRate,
                         ::testing::Values(RateCase{1.0 / 60, 3, 150}, RateCase{1.0 / 30, 2, 100},
                                           RateCase{1.0 / 144, 1, 50}, RateCase{0.02, 1, 50},
                                           RateCase{0.05, 1, 50}));

TEST(FixedStep, StepsRunBeforeTheFrameUpdates) {
    Trace trace;
    GameHarness h;
    h.Build([&](Scene& s) { s.CreateRoot("A").AddComponent<Tracer>(trace).traceUpdates = true; });
    h.Frames(3); // 0.05 s: steps in the second and third frames
    // The frame times add up to 0.0167, 0.0333 and 0.05 s, passing 0.02 in the second frame and
    // 0.04 in the third.
    EXPECT_EQ(trace, (Trace{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.FixedUpdate",
                            "A.Update", "A.FixedUpdate", "A.Update"}));
}

TEST(FixedStep, ALongFrameCatchesUpAtMostAThirdOfASecond) {
    GameHarness h;
    StepClock* clock = nullptr;
    h.Build([&](Scene& s) { clock = &s.CreateRoot("Timer").AddComponent<StepClock>(); });
    h.engine().RunFrame(5.0); // the app came back from the background
    // A third of a second holds 16.67 steps, so 16 run.
    EXPECT_EQ(clock->steps, 16);
    h.Frames(60);
    // Sixty frames make one second, or 50 steps; the upper bound leaves room for one more from
    // time carried over.
    EXPECT_GE(clock->steps, 16 + 50);
    EXPECT_LE(clock->steps, 16 + 51);
}

} // namespace
