#include "EdgeAnchor.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Wobblewit {

namespace {
/// A phone's status bar and camera notch, in canvas units; a 9:16 window has its own margin.
constexpr float kNotchRoom = 70;
} // namespace

float EdgeAnchor::TopInset(float canvasHeight, float boxHeight) {
    const float beyondBox = std::max(0.f, (canvasHeight - boxHeight) / 2);
    return std::min(beyondBox, kNotchRoom);
}

void EdgeAnchor::Place() {
    const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas || &canvas->gameObject() == &gameObject()) return;
    const float height = canvas->transform().RectSize().y;
    const float inset = TopInset(height, canvas->referenceResolution.y);
    const float y = edge == Edge::Top ? height / 2 - inset - distance : -height / 2 + distance;
    base::Vec3 at = transform().Position();
    at.y = canvas->CanvasToScreen({0, y}).y;
    transform().SetPosition(at);
}

} // namespace Wobblewit
