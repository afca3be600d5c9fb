/*
 * Maps canvas positions and scene objects to screen pixels, for the scene of the current engine.
 * Corners of objects under a canvas are used as they are, while other objects' corners go through
 * the scene's camera when there is one. Both the centre and the rect of an object are taken from
 * those four corners.
 */
#include "ScreenPoints.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

namespace Wobblewit::App {

using base::Vec2;

namespace {

engine::Scene* CurrentScene() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().scene() : nullptr;
}

platform::Quad ScreenCorners(const engine::GameObject& object) {
    platform::Quad corners = object.transform().WorldCorners();
    if (object.GetComponentInParent<engine::Canvas>()) return corners;
    engine::Scene* scene = CurrentScene();
    auto* camera = scene ? scene->FindObjectOfType<engine::Camera>() : nullptr;
    if (!camera) return corners;
    const base::Affine2 toScreen = camera->WorldToScreen(engine::Input::screenSize());
    for (Vec2& p : corners)
        p = toScreen.Apply(p);
    return corners;
}

} // namespace

Vec2 CanvasToScreen(Vec2 canvas) {
    if (engine::Scene* scene = CurrentScene())
        for (const auto& root : scene->root().children())
            if (auto* c = root->GetComponent<engine::Canvas>()) return c->CanvasToScreen(canvas);
    // No canvas: the reference area fitted to the screen, as a canvas would be.
    const Vec2 screen =
        engine::Engine::HasCurrent() ? engine::Input::screenSize() : Vec2{1080, 1920};
    // The smaller ratio makes the whole reference area fit: on a 540 by 1920 screen the scale is
    // 0.5, so canvas (100, 0) lands at (320, 960).
    const float scale = std::min(screen.x / 1080.f, screen.y / 1920.f);
    return screen / 2 + canvas * scale;
}

std::optional<Vec2> ScreenCentreOf(const std::string& path) {
    engine::Scene* scene = CurrentScene();
    engine::GameObject* object = scene ? scene->Find(path) : nullptr;
    if (!object) return std::nullopt;
    const platform::Quad c = ScreenCorners(*object);
    // The mean of the four corners stays the centre when the object is turned.
    return (c[0] + c[1] + c[2] + c[3]) / 4;
}

base::Rect ScreenRectOf(const engine::GameObject& object) {
    return engine::BoundsOf(ScreenCorners(object));
}

} // namespace Wobblewit::App
