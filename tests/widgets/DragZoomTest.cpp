/*
 * Tests dragging and pinch zooming on one picture inside a recording level. Pointer moves and
 * touches go in through the harness, and the tests read back the item's position or scale and the
 * level's drag counts. The drag test runs a table of settings, each with its own formula for where
 * the item should be; the zoom tests share a fixture that starts the item at scale 2.5.
 */
#include "RecordingLevel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/widgets/WidgetFactory.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;
using widgettest::RecordingLevel;

namespace {

constexpr float kNear = 1e-3f;

void ExpectAt(base::Vec3 actual, base::Vec2 expected, const std::string& why) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << why;
    EXPECT_NEAR(actual.y, expected.y, kNear) << why;
    // Depth is compared exactly: a drag may not change it even slightly.
    EXPECT_EQ(actual.z, 0.f) << why;
}

/// A 200 x 200 picture in the middle of a level; its centre is on screen at (540, 960).
void BuildItem(Scene& s, bool draggable, bool isMiddle, bool onlyX) {
    auto& canvas = s.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    auto& level = canvas.AddChild("Level");
    auto& recorder = level.AddComponent<RecordingLevel>();
    auto& item = level.AddChild("PlayArea").AddChild("Item");
    item.transform().sizeDelta = {200, 200};
    item.AddComponent<Image>();
    // The recorder notes this item's position inside the drag end call, which is the moment a
    // level would judge where it was dropped.
    recorder.watched = &item;
    if (draggable) Wobblewit::MakeDraggable(item, isMiddle, onlyX);
}

// One setting of the drag handler, with the rule for where the item belongs at any finger
// position.
struct DragCase {
    const char* name;
    bool isMiddle;
    bool onlyX;
    /// Where the finger is, from the item's centre, when the drag starts: a drag starts once
    /// the finger has moved a little past the press, and the grab offset is taken there.
    base::Vec2 grab;
    /// Where the item's centre should be with the finger at `pointer`.
    base::Vec2 (*expected)(base::Vec2 pointer, base::Vec2 centre, base::Vec2 grab);
};

// By the last step the finger has moved (-360, 270) from the start. Grabbed at (40, 0), it goes
// from (580, 960) to (220, 1230), so the free item's centre ends at (180, 1230) and the onlyX one
// at (180, 960). Grabbed at (80, -60), it ends at (260, 1170), and the centred item is exactly
// there.
const DragCase kDragCases[] = {
    {"pivot jumps under the finger",
     true,
     false,
     {80, -60},
     [](base::Vec2 p, base::Vec2, base::Vec2) { return p; }},
    {"onlyX has no effect when centred",
     true,
     true,
     {80, -60},
     [](base::Vec2 p, base::Vec2, base::Vec2) { return p; }},
    {"grabbed 40 px right stays 40 px left of the finger",
     false,
     false,
     {40, 0},
     [](base::Vec2 p, base::Vec2, base::Vec2 g) { return p - g; }},
    {"onlyX moves it only sideways",
     false,
     true,
     {40, 0},
     [](base::Vec2 p, base::Vec2 c, base::Vec2 g) {
         return base::Vec2{p.x - g.x, c.y};
     }},
};

TEST(DragHandlerTest, ItemFollowsTheFingerAsItsSettingsSay) {
    for (const DragCase& drag : kDragCases) {
        // A new harness for each case, so the level's counts start at zero and the item is back in
        // the middle.
        GameHarness h;
        h.Build([&](Scene& s) { BuildItem(s, true, drag.isMiddle, drag.onlyX); });
        GameObject& item = h.Get("Canvas/Level/PlayArea/Item");
        auto& level = *h.Get("Canvas/Level").GetComponent<RecordingLevel>();
        const base::Vec2 centre = item.transform().Position().xy();
        const base::Vec2 start = centre + drag.grab;
        // The press is 12 px left of the start. The first move covers 4 px and must not begin a
        // drag; the next one lands on the start, so the drag begins with exactly the case's grab
        // offset.
        const base::Vec2 press = start - base::Vec2{12, 0};
        h.PointerDown(press);
        h.PointerMove(press + base::Vec2{4, 0}); // under the drag threshold: nothing yet
        ExpectAt(item.transform().Position(), centre, std::string(drag.name) + ", before the drag");
        EXPECT_EQ(level.begins, 0) << drag.name;
        base::Vec2 pointer = start;
        // Step 0 puts the finger on the start itself: a centred item already jumps there, while
        // the others have not moved yet.
        for (int step = 0; step <= 6; ++step) {
            pointer = start + base::Vec2{-60, 45} * static_cast<float>(step);
            h.PointerMove(pointer);
            ExpectAt(item.transform().Position(), drag.expected(pointer, centre, drag.grab),
                     std::string(drag.name) + ", step " + std::to_string(step));
        }
        EXPECT_EQ(level.ends, 0) << drag.name;
        h.PointerUp();
        EXPECT_EQ(level.begins, 1) << drag.name;
        EXPECT_EQ(level.ends, 1) << drag.name;
        ASSERT_EQ(level.positionsAtEnd.size(), 1u) << drag.name;
        // Checks the position the level saw during the drag end call, not the one left afterwards.
        ExpectAt(level.positionsAtEnd[0], drag.expected(pointer, centre, drag.grab), drag.name);
    }
}

TEST(DragHandlerTest, TapWithoutMovingSendsNothingAndLeavesTheItem) {
    GameHarness h;
    h.Build([](Scene& s) { BuildItem(s, true, true, false); });
    GameObject& item = h.Get("Canvas/Level/PlayArea/Item");
    const base::Vec3 before = item.transform().Position();
    h.Tap("Canvas/Level/PlayArea/Item");
    EXPECT_EQ(item.transform().Position(), before);
    auto& level = *h.Get("Canvas/Level").GetComponent<RecordingLevel>();
    // Both counts only ever go up, so a sum of zero means neither call was made.
    EXPECT_EQ(level.begins + level.ends, 0);
}

// Builds a zoomable item that cannot be dragged, so a change under the fingers comes from zooming
// alone. Build may be called again within a test to start over with other bounds.
class ZoomInOutTest : public ::testing::Test {
  protected:
    void Build(float min, float max, bool autoZoomOut) {
        h.Build([=](Scene& s) {
            BuildItem(s, false, true, false);
            GameObject& item = *s.Find("Canvas/Level/PlayArea/Item");
            item.transform().localScale = {2.5f, 2.5f, 1};
            Wobblewit::MakeZoomable(item, min, max, autoZoomOut);
        });
        // This frame has no touches, so with autoZoomOut on it already takes the item from 2.5
        // down to 1.
        h.Frames(1);
    }
    base::Vec3 Scale() { return h.Get("Canvas/Level/PlayArea/Item").transform().localScale; }
    GameHarness h;
};

TEST_F(ZoomInOutTest, PinchAddsOneHundredthPerPixelWithinTheBounds) {
    struct Case {
        float max;
        float fromDistance, toDistance;
        float expected;
    };
    // Every case starts at 2.5 and adds the change in distance divided by 100: 250 px gives 2.5 +
    // 2.5 = 5, and -100 px gives 2.5 - 1 = 1.5. The fourth would reach 2.5 - 5 = -2.5 and is held
    // at the minimum of 1.
    const Case cases[] = {
        {10, 300, 550, 5.0f}, // 250 px spread from 2.5
        {4, 300, 550, 4.0f},  // stops at max
        {10, 500, 400, 1.5f}, // closing shrinks
        {10, 600, 100, 1.0f}, // stops at min
    };
    for (const Case& c : cases) {
        Build(1, c.max, false);
        h.Pinch(h.CanvasToScreen({0, 300}), c.fromDistance, c.toDistance, 7);
        EXPECT_NEAR(Scale().x, c.expected, kNear) << c.fromDistance << " to " << c.toDistance;
        EXPECT_NEAR(Scale().y, c.expected, kNear);
        EXPECT_EQ(Scale().z, 1.f);
    }
}

// Held at a bound, the size follows the fingers again as soon as they turn back.
TEST_F(ZoomInOutTest, FingersTurningBackAtABoundMoveTheSizeFromThatBound) {
    // The held size, not the unbounded sum, must be the base of the next step. Spreading from 200
    // to 400 px would give 4.5 and is held at 4; closing to 300 px then gives 3, where an
    // unbounded sum would give 3.5.
    Build(1, 4, false);
    const base::Vec2 c = h.CanvasToScreen({0, 300});
    h.SetTouches({c - base::Vec2{100, 0}, c + base::Vec2{100, 0}});
    h.SetTouches({c - base::Vec2{200, 0}, c + base::Vec2{200, 0}}); // +2.0: held at 4
    EXPECT_FLOAT_EQ(Scale().x, 4.0f);
    h.SetTouches({c - base::Vec2{150, 0}, c + base::Vec2{150, 0}}); // -1.0 from the bound
    EXPECT_FLOAT_EQ(Scale().x, 3.0f);
    h.SetTouches({c - base::Vec2{50, 0}, c + base::Vec2{50, 0}}); // -2.0, then -0.5 more: held at 1
    h.SetTouches({c - base::Vec2{25, 0}, c + base::Vec2{25, 0}});
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);
    // From 50 to 150 px adds 1 to the bound of 1, giving 2; had the extra -0.5 been remembered, it
    // would be 1.5.
    h.SetTouches({c - base::Vec2{75, 0}, c + base::Vec2{75, 0}});
    EXPECT_FLOAT_EQ(Scale().x, 2.0f);
    EXPECT_FLOAT_EQ(Scale().y, 2.0f);
}

TEST_F(ZoomInOutTest, AutoZoomOutSnapsBackOnlyWhenNoFingerIsDown) {
    Build(1, 8, true);
    EXPECT_EQ(Scale(), (base::Vec3{1, 1, 1}))
        << "the starting size holds until a frame without touches";
    const base::Vec2 c = h.CanvasToScreen({0, 0});
    h.SetTouches({c - base::Vec2{100, 0}, c + base::Vec2{100, 0}});
    // The distance grows from 200 to 300 px, so the size goes from 1 to 2.
    h.SetTouches({c - base::Vec2{150, 0}, c + base::Vec2{150, 0}});
    EXPECT_NEAR(Scale().x, 2.0f, kNear);
    // One finger left on the screen is enough to hold the size.
    h.SetTouches({c - base::Vec2{150, 0}});
    EXPECT_NEAR(Scale().x, 2.0f, kNear);
    h.SetTouches({c - base::Vec2{150, 0}, c + base::Vec2{150, 0}, c + base::Vec2{0, 300}});
    // The first two fingers spread by another 200 px, which would add 2 if they still counted as a
    // pinch.
    h.SetTouches({c - base::Vec2{250, 0}, c + base::Vec2{250, 0}, c + base::Vec2{0, 400}});
    EXPECT_NEAR(Scale().x, 2.0f, kNear) << "three fingers neither zoom nor snap back";
    h.SetTouches({});
    EXPECT_EQ(Scale(), (base::Vec3{1, 1, 1}));
}

TEST_F(ZoomInOutTest, WithoutAutoZoomOutLiftedFingersKeepTheSize) {
    Build(1, 8, false);
    h.Pinch(h.CanvasToScreen({0, 0}), 200, 300, 4);
    // Gives a snap back time to show: 100 px of spread made 2.5 into 3.5, and it must stay there.
    h.Frames(3);
    EXPECT_NEAR(Scale().x, 3.5f, kNear);
}

} // namespace
