/*
 * Fits a root canvas to the screen and converts points between the two. The conversions read the
 * transform that Layout wrote, so they match the screen size last laid out.
 */
#include "Canvas.h"

#include "../Engine.h"
#include "../GameObject.h"

#include <algorithm>

namespace engine {

float Canvas::ScaleFor(base::Vec2 screen) const {
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

void Canvas::Layout(base::Vec2 screen) {
    Transform& t = transform();
    const float s = ScaleFor(screen);
    t.localScale = {s, s, 1};
    t.localRotation = 0;
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    // Size times scale gives the screen: 540 by 1200 against a 1080 by 1920 reference has scale
    // 0.5 and a rect of 1080 by 2400.
    t.sizeDelta = {screen.x / s, screen.y / s};
    t.localPosition = {screen.x / 2, screen.y / 2, 0};
}

void Canvas::OnAttach() {
    // Only root canvases are fitted to the screen; the engine refits them every frame.
    const GameObject* parent = gameObject().parent();
    // True for an object directly under the topmost one.
    const bool isRoot = parent && !parent->parent();
    if (isRoot && Engine::HasCurrent()) Layout(Input::screenSize());
}

base::Vec2 Canvas::CanvasToScreen(base::Vec2 canvasPoint) const {
    return transform().LocalToWorld().Apply(canvasPoint);
}

base::Vec2 Canvas::ScreenToCanvas(base::Vec2 screen) const {
    return transform().WorldToLocalPoint(screen);
}

} // namespace engine
