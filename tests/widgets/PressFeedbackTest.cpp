/*
 * Tests the scale effects of two widgets: a button that shrinks while pressed and shakes on
 * release, and a panel that shakes when shown. The harness moves the pointer and runs frames, and
 * the tests read the local scale, either once an effect has had time to finish or frame by frame
 * to catch the swing. Both widgets must come back to the size they had at the start, even when
 * hidden halfway.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/widgets/EventTriggerButton.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

constexpr float kNear = 1e-4f;

/// A canvas with one shrinking button of normal scale 1.2 and one plain panel.
void BuildButtonScene(Scene& s) {
    auto& canvas = s.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    auto& btn = canvas.AddChild("Btn");
    btn.transform().sizeDelta = {300, 150};
    // A normal scale other than 1 tells shrinking relative to it (0.7 x 1.2 = 0.84) from shrinking
    // to a fixed 0.7.
    btn.transform().localScale = {1.2f, 1.2f, 1};
    btn.AddComponent<Image>();
    btn.AddComponent<Button>();
    btn.AddComponent<Fernhollow::EventTriggerButton>();
}

class EventTriggerButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Build(BuildButtonScene);
        h.Frames(1);
    }
    float Scale() { return h.Get("Canvas/Btn").transform().localScale.x; }
    base::Vec2 OnButton() { return h.ScreenCenterOf(h.Get("Canvas/Btn")); }
    // Well clear of the button, which is 150 high and so reaches only 90 from its centre at scale
    // 1.2.
    base::Vec2 OffButton() { return OnButton() + base::Vec2{0, 500}; }
    /// The largest distance from `rest` the scale reaches over the next 0.4 s.
    float LargestSwingFrom(float rest) {
        float swing = 0;
        // Looks after every frame, because a shake passes through the rest scale and ends on it; a
        // single reading could miss it.
        for (int i = 0; i < 24; ++i) {
            h.Frames(1);
            swing = std::max(swing, std::fabs(Scale() - rest));
        }
        return swing;
    }
    GameHarness h;
};

TEST_F(EventTriggerButtonTest, PressShrinksToSeventyPercentOfItsNormalScale) {
    h.PointerDown(OnButton());
    h.Seconds(0.35);
    EXPECT_NEAR(Scale(), 0.84f, kNear);
    h.PointerUp();
}

TEST_F(EventTriggerButtonTest, SlidingOffRestoresFullSizeAndReleasingOutsideDoesNotShake) {
    h.PointerDown(OnButton());
    h.Seconds(0.35);
    h.PointerMove(OffButton());
    h.Seconds(0.35);
    EXPECT_NEAR(Scale(), 1.2f, kNear);
    h.PointerUp();
    // The scale is already back at 1.2 here, so any movement after the release would be a shake.
    EXPECT_LT(LargestSwingFrom(1.2f), kNear);
}

TEST_F(EventTriggerButtonTest, SlidingBackShrinksAgainAndReleasingOverItShakes) {
    h.PointerDown(OnButton());
    // Slides off with no time in between for the shrinking to finish.
    h.PointerMove(OffButton());
    h.Seconds(0.35);
    h.PointerMove(OnButton());
    h.Seconds(0.35);
    EXPECT_NEAR(Scale(), 0.84f, kNear);
    h.PointerUp();
    EXPECT_GT(LargestSwingFrom(1.2f), 0.05f);
    // Measuring the swing has already run 0.4 s, so the shake is over by now.
    EXPECT_NEAR(Scale(), 1.2f, kNear);
}

TEST_F(EventTriggerButtonTest, TapInTheFirstFrameStillKnowsTheNormalScale) {
    // Builds the scene anew because SetUp has already run a frame on the first one; here the tap
    // comes before any such frame.
    h.Build(BuildButtonScene);
    h.Tap("Canvas/Btn");
    h.Seconds(0.5);
    EXPECT_NEAR(Scale(), 1.2f, kNear);
}

TEST_F(EventTriggerButtonTest, ButtonHiddenMidPressComesBackFullSizeAndIgnoresAHover) {
    GameObject& btn = h.Get("Canvas/Btn");
    h.PointerDown(OnButton());
    btn.SetActive(false);
    // The finger lifts while the button is hidden, so the press must not still count when it is
    // shown again.
    h.PointerUp();
    btn.SetActive(true);
    // Read with no frame in between: the full size must be there as soon as the button is shown.
    EXPECT_NEAR(Scale(), 1.2f, kNear);
    // a desktop mouse hovering over it without a press
    h.platform().input.next.pointerPresent = true;
    h.PointerMove(OffButton());
    h.PointerMove(OnButton());
    h.Seconds(0.35);
    EXPECT_NEAR(Scale(), 1.2f, kNear);
}

TEST(ShakeScaleWhenEnabledTest, PanelShownTwiceShakesEachTimeFromItsRememberedSize) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& canvas = s.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        auto& panel = canvas.AddChild("Panel");
        panel.transform().localScale = {2, 3, 1};
        panel.AddComponent<Fernhollow::ShakeScaleWhenEnabled>();
    });
    GameObject& panel = h.Get("Canvas/Panel");
    for (int shown = 0; shown < 2; ++shown) {
        float swing = 0;
        // Six frames are too few for the shake to settle, so the panel is hidden in the middle of
        // it.
        for (int i = 0; i < 6; ++i) {
            h.Frames(1);
            swing = std::max(swing, std::fabs(panel.transform().localScale.x - 2));
        }
        EXPECT_GT(swing, 0.02f) << "showing number " << shown + 1;
        panel.SetActive(false);
        panel.SetActive(true);
        // Showing the panel again restores the size at once. Were the size taken afresh from the
        // half-shaken scale, it would drift with each showing.
        EXPECT_EQ(panel.transform().localScale, (base::Vec3{2, 3, 1}));
    }
    // The last showing is left alone so that its shake can run out, and it must end on exactly the
    // starting size.
    h.Seconds(0.4);
    EXPECT_EQ(panel.transform().localScale, (base::Vec3{2, 3, 1}));
}

} // namespace
