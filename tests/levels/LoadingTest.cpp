// Level 25, "Loading": the bar slides to -1300 in four seconds and stalls there; dragged past
// -150 it snaps to (-150, 5) and the level is won, once.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

namespace levels_test {
namespace {

constexpr int kLevel = 25;
const std::string kSpace = In(kLevel, "Play/Bar");
const std::string kBar = kSpace + "/LoadingBar";
const std::string kPercent = In(kLevel, "Play/Persen");

class Loading : public TapLevelTest {
  protected:
    base::Vec2 BarAt() { return h.Get(kBar).transform().AnchoredPosition(); }

    /// Grabs the bar and drags it sideways so that its anchored x ends at `x`, and lets go.
    /// The drag starts after a first step; the bar keeps the offset of that step.
    void DragBarTo(float x) {
        const harness::Vec2 from = h.ScreenCenterOf(h.Get(kBar));
        const harness::Vec2 step{30, 0};
        h.PointerDown(from);
        h.PointerMove(from + step);
        const harness::Vec2 target = h.ScreenPointIn(h.Get(kSpace), {x, BarAt().y});
        h.PointerMove(target + step);
        h.PointerUp();
    }
};

TEST_F(Loading, TheBarSlidesToMinus1300InFourSecondsAndStallsThere) {
    StartAt(kLevel);
    EXPECT_LT(BarAt().x, -1800);
    EXPECT_FLOAT_EQ(BarAt().y, 5);
    h.Seconds(2);
    EXPECT_GT(BarAt().x, -1800);
    EXPECT_LT(BarAt().x, -1300);
    h.Seconds(2.1);
    EXPECT_FLOAT_EQ(BarAt().x, -1300);
    h.Seconds(20);
    EXPECT_FLOAT_EQ(BarAt().x, -1300);
    EXPECT_EQ(h.CountSound("true"), 0) << "waiting never finishes the loading";
    EXPECT_NE(h.TextOf(kPercent), "loading... 100%");
}

TEST_F(Loading, ShortOfTheEndNothingHappensPastItTheBarSnapsAndWinsOnce) {
    StartAt(kLevel);
    h.Seconds(4.1);
    DragBarTo(-151);
    EXPECT_NEAR(BarAt().x, -151, 0.5);
    h.Seconds(0.5);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));

    DragBarTo(300);
    EXPECT_EQ(BarAt(), (base::Vec2{-150, 5}));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.TextOf(kPercent), "loading... 100%");
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_TRUE(h.IsActive(kView + "Iklan/Youtube")) << "the channels' promotion of level 25";

    // a drag that still reaches the bar under the result cover
    h.Get(kBar).transform().SetAnchoredPosition({400, -60});
    h.Frames(1);
    EXPECT_EQ(BarAt(), (base::Vec2{-150, 5}));
    h.Seconds(1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 3);
}

TEST_F(Loading, ADragDuringTheSlideCanFinishItAtOnce) {
    StartAt(kLevel);
    h.Seconds(1);
    DragBarTo(0);
    EXPECT_EQ(BarAt(), (base::Vec2{-150, 5}));
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(Loading, EnteringAgainStartsTheLoadingOverAndItCanBeWonAgain) {
    StartAt(kLevel);
    h.Seconds(4.1);
    DragBarTo(-400);
    ReenterLevel();
    EXPECT_LT(BarAt().x, -1800);
    h.Seconds(4.1);
    EXPECT_FLOAT_EQ(BarAt().x, -1300);
    DragBarTo(0);
    EXPECT_EQ(h.CountSound("true"), 1);
}

} // namespace
} // namespace levels_test
