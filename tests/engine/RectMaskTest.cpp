// A mask keeps what lies below it inside its rect: drawn there only, tapped there only. The
// game's level container is one, so a level's off-screen card neither shows nor takes taps in
// the margins of a wide window.

#include "engine/ui/RectMask.h"

#include "EngineTestKit.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using enginetest::MakeBox;
using enginetest::MakeCanvas;

/// On a 1080 x 1920 screen canvas units are pixels and the origin is the screen's centre.
base::Rect CanvasRect(float x, float y, float w, float h) {
    return {540 + x - w / 2, 960 + y - h / 2, w, h};
}

bool Same(const base::Rect& a, const base::Rect& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f &&
           std::fabs(a.width - b.width) < 0.01f && std::fabs(a.height - b.height) < 0.01f;
}

class Masks : public ::testing::Test {
  protected:
    // A 400 x 400 box masking a wide card (half of it outside) with a button, a nested mask,
    // and a piece that replaces the box's mask with its own.
    void SetUp() override {
        h.Build([this](Scene& scene) {
            GameObject& canvas = MakeCanvas(scene);
            GameObject& box = canvas.AddChild("Box");
            box.transform().sizeDelta = {400, 400};
            box.AddComponent<RectMask>();
            GameObject& card = MakeBox(box, "Card", {200, 0}, {400, 100});
            card.AddComponent<Button>();
            card.AddComponent<enginetest::ClickAction>([this] { ++clicks; });
            GameObject& inner = box.AddChild("Inner");
            inner.transform().SetAnchoredPosition({-150, 150});
            inner.transform().sizeDelta = {200, 200};
            inner.AddComponent<RectMask>();
            MakeBox(inner, "Corner", {0, 0}, {300, 300});
            GameObject& label = MakeBox(box, "Label", {0, 300}, {100, 100});
            label.AddComponent<RectMask>().replacesOuter = true;
        });
        h.Frames(1);
    }

    /// The picture drawn last frame whose centre is at that screen point.
    const platform::QuadCommand* DrawnAt(base::Vec2 centre) {
        for (const platform::QuadCommand& q : h.platform().renderer.lastQuads)
            if ((BoundsOf(q.corners).Center() - centre).Length() < 0.01f) return &q;
        return nullptr;
    }

    harness::GameHarness h;
    int clicks = 0;
};

TEST_F(Masks, WhatLiesBelowAMaskIsDrawnClippedToIt) {
    const platform::QuadCommand* card = DrawnAt({540 + 200, 960});
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->clip);
    EXPECT_TRUE(Same(*card->clip, CanvasRect(0, 0, 400, 400)));
    // inside another mask reaching past the box: only where both show
    const platform::QuadCommand* corner = DrawnAt({540 - 150, 960 + 150});
    ASSERT_TRUE(corner && corner->clip);
    EXPECT_TRUE(Same(*corner->clip, CanvasRect(-125, 125, 150, 150)));
    // a piece with a mask of its own shows above the box, inside its own rect
    const platform::QuadCommand* label = DrawnAt({540, 960 + 300});
    ASSERT_TRUE(label && label->clip);
    EXPECT_TRUE(Same(*label->clip, CanvasRect(0, 300, 100, 100)));
}

TEST_F(Masks, OnlyTheShownPartTakesTaps) {
    h.TapCanvas({300, 0}); // on the card, outside the box
    EXPECT_EQ(clicks, 0);
    h.TapCanvas({150, 0}); // on the card, inside the box
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(h.Tap("Canvas/Box/Label")) << "the piece takes taps in its own rect";
}

} // namespace
