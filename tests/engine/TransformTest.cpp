/*
 * Checks the conversions between an object's own units, its anchored position and the screen. Each
 * test builds a small hierarchy, sets a position in one system and reads it back in another. World
 * positions here are screen pixels with the origin at the bottom left, so expected values follow
 * from the screen size given to the harness. Results are compared with a tolerance, as scales and
 * rotations leave rounding errors.
 */
#include "EngineTestKit.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

void ExpectNear(base::Vec2 a, base::Vec2 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

struct PlayAreaCase {
    const char* name;
    base::Vec2 screen;
    base::Vec2 offset;
    float scale;
    float rotation;
    // GoogleTest finds this by argument lookup and prints the case's name when a test fails.
    friend void PrintTo(const PlayAreaCase& c, std::ostream* os) { *os << c.name; }
};

class PlayArea : public ::testing::TestWithParam<PlayAreaCase> {};

// A drag sets an item's world position from the pointer; the level reads its anchored
// position back in the play area's own units.
TEST_P(PlayArea, WorldPositionSetFromTheScreenReadsBackInPlayAreaUnits) {
    const PlayAreaCase& c = GetParam();
    GameHarness h(c.screen);
    h.Build([&](Scene& s) {
        auto& area = enginetest::MakeCanvas(s).AddChild("Area");
        area.transform().SetAnchoredPosition(c.offset);
        area.transform().localScale = {c.scale, c.scale, 1};
        area.transform().localRotation = c.rotation;
        // Half of this is 2000 by 4000, so the target below lies inside the area, measured from
        // its centre.
        area.transform().sizeDelta = {4000, 8000};
        area.AddChild("Item");
    });
    h.Frames(1);
    GameObject& area = h.Get("Canvas/Area");
    Transform& item = h.Get("Canvas/Area/Item").transform();
    const base::Vec2 target{-1863, -3100}; // a loading bar and a drop box of the levels
    const base::Vec2 screen = h.ScreenPointIn(area, target);
    // The item is placed in screen pixels although its parent is moved, scaled and perhaps turned;
    // SetPosition has to undo all of that to find the local position.
    item.SetPosition({screen.x, screen.y, 0});
    ExpectNear(item.AnchoredPosition(), target, 0.05f);
    ExpectNear(item.Position().xy(), screen, 0.05f);
    // The same conversion asked of the area directly, without going through the item.
    ExpectNear(area.transform().WorldToLocalPoint(screen), target, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Transform, PlayArea,
    ::testing::Values(PlayAreaCase{"Plain", {1080, 1920}, {0, 0}, 1, 0},
                      PlayAreaCase{"ShrunkAndMoved", {1080, 1920}, {120, -300}, 0.2f, 0},
                      PlayAreaCase{"SmallScreen", {540, 960}, {120, -300}, 0.2f, 0},
                      PlayAreaCase{"WideScreen", {1200, 1600}, {0, 100}, 0.25f, 0},
                      PlayAreaCase{"Turned", {1080, 2400}, {50, 50}, 0.3f, 30}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Transform, AnchoredPositionFollowsTheAnchorPoint) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& canvas = enginetest::MakeCanvas(s);
        auto& centred = canvas.AddChild("Centred");
        centred.transform().localPosition = {30, -40, 0};
        auto& corner = canvas.AddChild("TopRight");
        // Both anchors on one corner make a point anchor: (-100, -50) from the top right of a 1080
        // x 1920 screen is (980, 1870).
        corner.transform().anchorMin = corner.transform().anchorMax = {1, 1};
        corner.transform().SetAnchoredPosition({-100, -50});
    });
    h.Frames(1);
    // Anchored at the parent's centre, the local and the anchored position are the same.
    ExpectNear(h.Get("Canvas/Centred").transform().AnchoredPosition(), {30, -40});
    ExpectNear(h.Get("Canvas/TopRight").transform().Position().xy(), {1080 - 100, 1920 - 50});
}

TEST(Transform, StretchedCoverFillsItsParent) {
    GameHarness h({1080, 2400});
    h.Build([](Scene& s) {
        auto& cover = enginetest::MakeCanvas(s).AddChild("Cover");
        cover.transform().StretchToParent();
    });
    h.Frames(1);
    const auto corners = h.Get("Canvas/Cover").transform().WorldCorners();
    ExpectNear(corners[0], {0, 0});
    // Corners 0 and 2 are diagonal opposites, so together they fix the whole rect.
    ExpectNear(corners[2], {1080, 2400});
}

struct TranslateCase {
    float rotation;
    base::Vec3 delta;
    base::Vec2 moved;
};

class OwnAxes : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(OwnAxes, TranslateMovesAlongTheObjectsOwnAxes) {
    GameHarness h;
    // The scale of 3 is there to show that it doesn't lengthen the step: 0.05 must stay 0.05 and
    // not become 0.15.
    h.Build([](Scene& s) { s.CreateRoot("Car").transform().localScale = {3, 3, 1}; });
    Transform& car = h.Get("Car").transform();
    car.localRotation = GetParam().rotation;
    car.Translate(GetParam().delta);
    // The car starts at zero, so its position is the movement itself. Turned by 90 degrees, its
    // own y axis points to the parent's negative x, and (0, 0.1) becomes (-0.1, 0). The tolerance
    // is tighter than the default because the steps are so small.
    ExpectNear(car.localPosition.xy(), GetParam().moved, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Transform, OwnAxes,
                         ::testing::Values(TranslateCase{0, {0.05f, 0, 0}, {0.05f, 0}},
                                           TranslateCase{90, {0, 0.1f, 0}, {-0.1f, 0}},
                                           TranslateCase{180, {1, 1, 0}, {-1, -1}}));

} // namespace
