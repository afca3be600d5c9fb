// Level 44, "Tikus Lobang": thirteen holes; the mouse's track, tangled with three others under
// clutter the player can drag aside, ends at the ninth.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

namespace levels_test {
namespace {

// The tests tap holes by number and read the result from the sounds, the lives and the panels,
// then drag the clutter to show that it changes none of these. Hole and Clutter turn a number
// counted from 1 into an object path. Tests that need full lives again load the scene with
// StartAt, while ReenterLevel is used where going back within the scene is the thing being tested.
constexpr int kLevel = 44;

std::string Hole(int n) {
    return In(kLevel, "Play/Lobang/Lobang" + std::to_string(n));
}
std::string Clutter(int n) {
    return In(kLevel, "Play/Barang/Barang" + std::to_string(n));
}

using TikusLobang = TapLevelTest;

TEST_F(TikusLobang, TheNinthHoleWins) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(Hole(9)));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(Bubbles(), 0) << "a hole makes no tap sound of its own";
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
}

TEST_F(TikusLobang, EveryOtherHoleCostsALifeEachTime) {
    for (int n = 1; n <= 13; ++n) {
        if (n == 9) continue;
        SCOPED_TRACE("hole " + std::to_string(n));
        // A new start for each hole brings back three lives and an empty log, so the counts below
        // belong to this hole alone.
        StartAt(kLevel);
        ASSERT_TRUE(h.Tap(Hole(n))) << "the hole is not covered at the start";
        EXPECT_EQ(manager().health, 2);
        EXPECT_EQ(h.CountSound("false"), 1);
        EXPECT_EQ(Bubbles(), 0);
        EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    }
    StartAt(kLevel);
    // These are the two neighbours of the right hole, with one tapped twice: the lives go 2, 1, 0,
    // so a hole already tried costs a life again.
    ASSERT_TRUE(h.Tap(Hole(8)));
    ASSERT_TRUE(h.Tap(Hole(10)));
    ASSERT_TRUE(h.Tap(Hole(8)));
    EXPECT_EQ(manager().health, 0);
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1));
}

TEST_F(TikusLobang, TheClutterDragsAsideAndIsBackOnTheNextVisit) {
    StartAt(kLevel);
    // Kept as a copy, so the drag cannot change the value it is later compared with.
    const engine::Vec2 start = h.Get(Clutter(1)).transform().AnchoredPosition();
    EXPECT_EQ(start, (engine::Vec2{753, 1226}));
    h.DragTo(Clutter(1), h.CanvasToScreen({-420, 560}));
    h.DragTo(Clutter(4), h.CanvasToScreen({420, 560}));
    // The drag target is given in canvas coordinates and the position is relative to the anchor,
    // so the check asks only whether the piece has moved.
    EXPECT_NE(h.Get(Clutter(1)).transform().AnchoredPosition(), start);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_EQ(manager().health, 3) << "moving the clutter is no answer";

    ReenterLevel();
    // Both dragged pieces must be back at their exact starting positions, not merely near them.
    EXPECT_EQ(h.Get(Clutter(1)).transform().AnchoredPosition(), start);
    EXPECT_EQ(h.Get(Clutter(4)).transform().AnchoredPosition(), (engine::Vec2{651, 1008}));
    EXPECT_EQ(h.Get(In(kLevel, "Play/Jejak")).transform().AnchoredPosition(), (engine::Vec2{0, 0}));
}

} // namespace
} // namespace levels_test
