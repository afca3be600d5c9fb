// Level 57, "Pushing": a press on the rock is counted for 51 frames, then the rock shrinks by
// 0.005 a frame from 1.6; below 0.75 the level is won, once, however long the finger stays.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

namespace levels_test {
namespace {

constexpr int kLevel = 57;
const std::string kRock = In(kLevel, "Play/Gambar/Batu");
constexpr int kLeadFrames = 51;
// From 1.6 down to 0.75 is 0.85, or 170 steps of 0.005. That only reaches 0.75, so it takes one
// step more, to 0.745, to be below it.
constexpr int kShrinkFrames = 171; // 1.6 - 171 * 0.005 passes below 0.75

class Pushing : public TapLevelTest {
  protected:
    float Scale() { return h.Get(kRock).transform().localScale.x; }
    // Worked out anew on every call, from where the rock is at that moment.
    harness::Vec2 RockCentre() { return h.ScreenCenterOf(h.Get(kRock)); }
    /// Puts the finger on the rock: the frame of the press is the first counted.
    void PressRock() { h.PointerDown(RockCentre()); }
};

TEST_F(Pushing, A51FrameLeadThenTheRockShrinksToBelow075AndWins) {
    StartAt(kLevel);
    EXPECT_FLOAT_EQ(Scale(), 1.6f);
    PressRock();
    // The press itself ran one frame, so 50 more complete the 51 of the lead, with the size still
    // untouched.
    h.Frames(kLeadFrames - 1);
    EXPECT_FLOAT_EQ(Scale(), 1.6f) << "51 frames of lead";
    h.Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.595f);
    // One shrink is done and 169 follow, 170 in all: the rock stands at 0.75, which is not yet a
    // win.
    h.Frames(kShrinkFrames - 2);
    EXPECT_EQ(h.CountSound("true"), 0);
    // 170 float subtractions leave a small rounding error, hence the wider tolerance.
    EXPECT_NEAR(Scale(), 0.75f, 1e-4);
    h.Frames(1);
    EXPECT_LT(Scale(), 0.75f);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(h.IsActive(kView + "WinDelay"));
    h.PointerUp();
    EXPECT_TRUE(SuccessPanelShows());
}

TEST_F(Pushing, AFingerThatStaysDownWinsOnlyOnceAndTheRockStaysFar) {
    StartAt(kLevel);
    PressRock();
    // With the frame of the press this is one frame past the win.
    h.Frames(kLeadFrames + kShrinkFrames);
    ASSERT_EQ(h.CountSound("true"), 1);
    const float far = Scale();
    h.Seconds(3);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_FLOAT_EQ(Scale(), far);
    // Movement after the win must not count as a new press.
    h.PointerMove(RockCentre() + harness::Vec2{4, 0}); // the finger shifts under the cover
    h.Seconds(1);
    h.PointerUp();
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
}

TEST_F(Pushing, LettingGoInTheLeadPutsEverythingBack) {
    StartAt(kLevel);
    PressRock();
    // 49 frames and the one of the press make 50, one short of the lead.
    h.Frames(49);
    h.PointerUp(); // a press of 50 frames
    EXPECT_FLOAT_EQ(Scale(), 1.6f);
    PressRock();
    // Were the 50 frames of the first press kept, the rock would have begun to shrink long before
    // this point.
    h.Frames(kLeadFrames - 1);
    EXPECT_FLOAT_EQ(Scale(), 1.6f) << "the lead is counted again from the start";
    // About 60 steps, down to roughly 1.3: far enough to see it spring back, too few to win.
    h.Frames(60);
    EXPECT_LT(Scale(), 1.6f);
    h.PointerUp();
    EXPECT_FLOAT_EQ(Scale(), 1.6f) << "let go, the rock is back at once";
    EXPECT_EQ(h.CountSound("true"), 0);
}

TEST_F(Pushing, SlidingOntoTheRockPressesItAndSlidingOffLetsGo) {
    StartAt(kLevel);
    const harness::Vec2 beside = h.CanvasToScreen({-440, -200});
    h.PointerDown(beside);
    h.PointerMove(RockCentre());
    h.Frames(kLeadFrames + 20);
    EXPECT_LT(Scale(), 1.6f);
    h.PointerMove(beside);
    EXPECT_FLOAT_EQ(Scale(), 1.6f);
    // Long enough for a full win, so a press that outlived the slide would show up as a "true".
    h.Frames(kLeadFrames + kShrinkFrames);
    h.PointerUp();
    EXPECT_EQ(h.CountSound("true"), 0);
}

TEST_F(Pushing, AMousePassingOverTheRockIsNoPress) {
    StartAt(kLevel);
    // Marks a pointer as present with nothing pressed, as a hovering mouse is.
    h.platform().input.next.pointerPresent = true;
    h.PointerMove(RockCentre());
    h.Frames(kLeadFrames + kShrinkFrames + 30);
    EXPECT_FLOAT_EQ(Scale(), 1.6f);
    EXPECT_EQ(h.CountSound("true"), 0);
}

TEST_F(Pushing, EnteringAgainPutsTheRockBackNear) {
    StartAt(kLevel);
    PressRock();
    h.Frames(kLeadFrames + 50);
    h.PointerUp();
    // This second press is still held when the level is entered again, so both the size and a
    // running press must be reset.
    PressRock();
    h.Frames(kLeadFrames + 50);
    ReenterLevel();
    EXPECT_FLOAT_EQ(Scale(), 1.6f);
}

} // namespace
} // namespace levels_test
