#include "ZoomInOut.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace Wobblewit {

namespace {
constexpr float kScalePerPixel = 0.01f;
} // namespace

void ZoomInOut::Update() {
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        Pinch();
    } else if (autoZoomOut && touches == 0) {
        transform().localScale = {min, min, 1};
    }
}

// Last frame's distance is rebuilt from each finger's movement, so a pinch spread over many
// frames adds exactly 0.01 per pixel.
void ZoomInOut::Pinch() {
    const engine::TouchPoint first = engine::Input::GetTouch(0);
    const engine::TouchPoint second = engine::Input::GetTouch(1);
    const engine::Vec2 firstBefore = first.position - first.delta;
    const engine::Vec2 secondBefore = second.position - second.delta;
    const float before = (firstBefore - secondBefore).Length();
    const float now = (first.position - second.position).Length();
    const float step = (now - before) * kScalePerPixel;
    const engine::Vec3 scale = transform().localScale;
    transform().localScale = {engine::Clamp(scale.x + step, min, max),
                              engine::Clamp(scale.y + step, min, max), 1};
}

} // namespace Wobblewit
