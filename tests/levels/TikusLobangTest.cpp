// Level 44, "Tikus Lobang": thirteen holes; the mouse's track, tangled with three others under
// clutter the player can drag aside, ends at the ninth.

#include "TapLevelFixture.h"
#include "engine/Transform.h"

#include <set>

namespace levels_test {
namespace {

// Taps the holes and drags the clutter of one level, then reads lives, sounds, panels and
// transforms to see what each act did. Hole and Clutter turn a number counted from 1 into an
// object path. StartAt opens every test; where a second visit matters, ReenterLevel follows, and
// places and scales are compared with those of an untouched level.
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
        // Each round needs its own start: the checks expect health to fall from 3 to 2 and a
        // single "false" sound, so the lives and sounds of the round before must be gone.
        StartAt(kLevel);
        ASSERT_TRUE(h.Tap(Hole(n))) << "the hole is not covered at the start";
        EXPECT_EQ(manager().health, 2);
        EXPECT_EQ(h.CountSound("false"), 1);
        EXPECT_EQ(Bubbles(), 0);
        EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    }
    StartAt(kLevel);
    // Three losses in one visit take health from 3 to 0. Hole 8 comes twice, so a hole already
    // tried must be charged again.
    ASSERT_TRUE(h.Tap(Hole(8)));
    ASSERT_TRUE(h.Tap(Hole(10)));
    ASSERT_TRUE(h.Tap(Hole(8)));
    EXPECT_EQ(manager().health, 0);
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1));
}

// Now and then a piece of clutter not yet moved rustles in place: it grows and shrinks back
// without moving. A piece dragged aside has been found and rustles no more.
TEST_F(TikusLobang, TheClutterRustlesInPlaceUntilItIsMoved) {
    StartAt(kLevel);
    h.DragTo(Clutter(3), h.CanvasToScreen({-420, 560}));
    const base::Vec2 moved = h.Get(Clutter(3)).transform().AnchoredPosition();
    std::set<int> rustled;
    // The 1800 frames are stepped singly because a rustle shows only while the scale is off 1, and
    // a longer step could miss it. The set counts a piece once however often it rustles.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        h.Frames(1);
        for (int n = 1; n <= 10; ++n)
            if (h.Get(Clutter(n)).transform().localScale.x != 1) rustled.insert(n);
    }
    EXPECT_EQ(rustled.size(), 9u) << "every piece but the moved one, in turn";
    EXPECT_FALSE(rustled.count(3));
    EXPECT_EQ(h.Get(Clutter(3)).transform().AnchoredPosition(), moved);
    h.Seconds(1);
    ReenterLevel();
    // Piece n belongs at starts[n - 1], so the first pair is for Barang1. The scale check below
    // would also catch a rustle cut short by leaving.
    const base::Vec2 starts[] = {{753, 1226}, {928, 1144}, {909, 1412},  {651, 1008}, {1137, 962},
                                 {696, 1348}, {999, 972},  {1182, 1276}, {714, 1451}, {1073, 1470}};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(h.Get(Clutter(n)).transform().AnchoredPosition(), starts[n - 1]) << n;
        EXPECT_EQ(h.Get(Clutter(n)).transform().localScale, (base::Vec3{1, 1, 1})) << n;
    }
    EXPECT_TRUE(h.Sounds().empty());
}

TEST_F(TikusLobang, TheClutterDragsAsideAndIsBackOnTheNextVisit) {
    StartAt(kLevel);
    const base::Vec2 start = h.Get(Clutter(1)).transform().AnchoredPosition();
    EXPECT_EQ(start, (base::Vec2{753, 1226}));
    h.DragTo(Clutter(1), h.CanvasToScreen({-420, 560}));
    h.DragTo(Clutter(4), h.CanvasToScreen({420, 560}));
    EXPECT_NE(h.Get(Clutter(1)).transform().AnchoredPosition(), start);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_EQ(manager().health, 3) << "moving the clutter is no answer";

    ReenterLevel();
    EXPECT_EQ(h.Get(Clutter(1)).transform().AnchoredPosition(), start);
    EXPECT_EQ(h.Get(Clutter(4)).transform().AnchoredPosition(), (base::Vec2{651, 1008}));
    EXPECT_EQ(h.Get(In(kLevel, "Play/Jejak")).transform().AnchoredPosition(), (base::Vec2{0, 0}));
}

} // namespace
} // namespace levels_test
