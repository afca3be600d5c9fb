// A text is drawn at the letter size its height on screen gives it; a width scale unlike its
// height scale (the squash of a popping panel) is passed on as a stretch, so that the text
// keeps its lines and is squashed with its panel.

#include "EngineTestKit.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(TextDraw, LetterSizeFollowsTheHeightAndASquashIsPassedOn) {
    struct Case {
        const char* name;
        base::Vec3 panelScale;
        float pixelSize, squash;
    } cases[] = {
        {"at rest", {1, 1, 1}, 40, 1},
        {"grown", {1.5f, 1.5f, 1}, 60, 1},
        {"squashed", {1.2f, 0.8f, 1}, 32, 1.5f},
        {"mirrored", {-1, 1, 1}, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::GameHarness h;
        h.Build([&](Scene& scene) {
            GameObject& canvas = enginetest::MakeCanvas(scene);
            GameObject& panel = canvas.AddChild("Panel");
            panel.transform().localScale = c.panelScale;
            GameObject& label = panel.AddChild("Label");
            label.transform().sizeDelta = {300, 100};
            Text& text = label.AddComponent<Text>();
            text.text = "kamu pinter juga ternyata";
            text.fontSize = 40;
        });
        h.Frames(1);
        const auto& texts = h.platform().renderer.lastTexts;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].pixelSize, c.pixelSize, 0.01f);
        EXPECT_NEAR(texts[0].squash, c.squash, 0.001f);
    }
}

} // namespace
