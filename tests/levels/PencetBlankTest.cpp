// Level 22, "Pencet Blank": the word "blank" lies beside the screen on a strip the player
// swipes aside; the strip is back at its start every time the level is entered.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

namespace levels_test {
namespace {

constexpr int kLevel = 22;
const std::string kStrip = In(kLevel, "Play/Geser");
const std::string kBlank = kStrip + "/Kartu2/Blank";

class PencetBlank : public TapLevelTest {
  protected:
    bool BlankInView() {
        const harness::Vec2 at = h.ScreenCenterOf(h.Get(kBlank));
        return at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920;
    }
    /// A right-to-left swipe across the first card.
    void SwipeLeft(float dy = 0) {
        const harness::Vec2 from = h.CanvasToScreen({380, -100});
        h.DragScreen(from, {from.x - 990, from.y + dy});
    }
    base::Vec2 StripAt() { return h.Get(kStrip).transform().AnchoredPosition(); }
};

TEST_F(PencetBlank, TheWordStartsOutOfViewAndASwipeBringsItInToWin) {
    StartAt(kLevel);
    EXPECT_FALSE(BlankInView());

    SwipeLeft();
    ASSERT_TRUE(BlankInView());
    EXPECT_TRUE(h.Sounds().empty()) << "swiping is silent";
    ASSERT_TRUE(h.Tap(kBlank));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(PencetBlank, TheStripMovesOnlySideways) {
    StartAt(kLevel);
    SwipeLeft(300);
    EXPECT_LT(StripAt().x, -900);
    EXPECT_FLOAT_EQ(StripAt().y, 0);
}

TEST_F(PencetBlank, TapsBesideTheWordDoNothing) {
    StartAt(kLevel);
    TapOver(kStrip + "/Kartu1/bank");
    TapOver(In(kLevel, "Play/Question"));
    h.TapCanvas({-420, 300});
    h.Seconds(1);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_EQ(manager().health, 3);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

TEST_F(PencetBlank, EnteringAgainPutsTheStripBackAtItsStart) {
    StartAt(kLevel);
    SwipeLeft();
    ASSERT_TRUE(BlankInView());
    ReenterLevel();
    EXPECT_EQ(StripAt(), (base::Vec2{0, 0}));
    EXPECT_FALSE(BlankInView());
}

} // namespace
} // namespace levels_test
