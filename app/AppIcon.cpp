// The scenes "AppIcon" and "AppIconMaskable": the game's icon for a phone's home screen, drawn
// by the game itself (tools/make-icons takes screenshots of them). The puzzled face of the
// menu on the paper; the maskable one keeps everything inside the middle circle a
// phone may cut it to. Objects, by path:
//
//   Canvas
//     Background      the paper colour, edge to edge
//     Face            the puzzled face
//     Question, Exclamation

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/content/Art.h"
#include "game/scenes/UiFactory.h"

namespace Wobblewit::App {

namespace {

/// A square window shows the canvas's full height, 1920 units, edge to edge.
constexpr float kSide = 1920;

void BuildIcon(engine::Scene& scene, float scale) {
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& background = Ui::Layer(canvas, "Background").AddComponent<engine::Image>();
    background.color = Art::Palette::Paper;
    background.raycastTarget = false;
    const float s = kSide * scale;
    Ui::Emoji(canvas, "Face", "🤔", {0, -0.02f * s}, 0.62f * s);
    Ui::Emoji(canvas, "Question", "❓", {-0.33f * s, 0.27f * s}, 0.2f * s);
    Ui::Emoji(canvas, "Exclamation", "❗", {0.34f * s, -0.1f * s}, 0.17f * s);
}

[[maybe_unused]] const bool registered =
    engine::SceneRegistry::Register("AppIcon", [](engine::Scene& s) { BuildIcon(s, 1.f); }) &&
    engine::SceneRegistry::Register("AppIconMaskable",
                                    [](engine::Scene& s) { BuildIcon(s, 0.78f); });

} // namespace

} // namespace Wobblewit::App
