/*
 * Feeds phone input through the harness and checks what a behaviour sees when it polls Input from
 * Update. The fixture builds one scene with a watcher that copies the input state each frame. The
 * tests then change the input, let frames run and read the watcher's fields, which are only as
 * fresh as its last Update.
 */
#include "engine/Behaviour.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

/// Polls the input every frame, as the levels that watch the phone and the back key do.
class InputWatcher : public Behaviour {
  public:
    int backFrames = 0;
    base::Vec3 acceleration;
    int touches = 0;
    platform::TouchPoint firstTouch;

  protected:
    void Update() override {
        backFrames += Input::backPressed() ? 1 : 0;
        acceleration = Input::acceleration();
        touches = Input::touchCount();
        firstTouch = Input::GetTouch(0);
    }
};

struct InputFixture : ::testing::Test {
    GameHarness h;
    InputWatcher* watcher = nullptr;
    void SetUp() override {
        h.Build(
            [this](Scene& s) { watcher = &s.CreateRoot("Level").AddComponent<InputWatcher>(); });
    }
};

TEST_F(InputFixture, BackKeyCountsInTheFrameItWasPressedOnly) {
    h.Frames(2);
    h.PressBack();
    h.Frames(5);
    EXPECT_EQ(watcher->backFrames, 1);
    // Each Update adds at most one, so going from 1 to 3 without a Frames call means that every
    // PressBack runs a frame itself.
    h.PressBack();
    h.PressBack();
    EXPECT_EQ(watcher->backFrames, 3);
}

TEST_F(InputFixture, ThePhoneReadsUprightUntilItMovesAndKeepsItsPose) {
    h.Frames(1);
    EXPECT_EQ(watcher->acceleration, (base::Vec3{0, -1, 0}));
    h.SetAcceleration({0.9f, -0.3f, 0});
    h.Frames(10);
    EXPECT_EQ(watcher->acceleration, (base::Vec3{0.9f, -0.3f, 0}));
}

TEST_F(InputFixture, TouchesCarryTheirMovementForOneFrame) {
    h.SetTouches({{100, 200}, {300, 200}});
    EXPECT_EQ(watcher->touches, 2);
    // The first finger goes from (100, 200) to (110, 190), a delta of (10, -10); the next frame
    // without movement brings it back to zero.
    h.SetTouches({{110, 190}, {300, 200}});
    EXPECT_EQ(watcher->firstTouch.position, (base::Vec2{110, 190}));
    EXPECT_EQ(watcher->firstTouch.delta, (base::Vec2{10, -10}));
    h.Frames(1);
    EXPECT_EQ(watcher->touches, 2);
    EXPECT_EQ(watcher->firstTouch.delta, (base::Vec2{0, 0}));
    h.SetTouches({});
    EXPECT_EQ(watcher->touches, 0);
    EXPECT_EQ(Input::GetTouch(3).position, (base::Vec2{0, 0})); // no such finger: an empty touch
}

TEST_F(InputFixture, PointerPositionStaysWhereTheFingerWasLifted) {
    h.TapScreen({250, 400});
    h.Frames(2);
    EXPECT_EQ(Input::mousePosition(), (base::Vec2{250, 400}));
}

} // namespace
