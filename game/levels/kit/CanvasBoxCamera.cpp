/*
 * Derives an orthographic camera's zoom from the current screen size, again on every update, so a
 * resized window is followed.
 */
#include "CanvasBoxCamera.h"

#include "engine/Engine.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

namespace Wobblewit {

namespace {
constexpr base::Vec2 kCanvasBox{1080, 1920};
} // namespace

void CanvasBoxCamera::Fit() {
    auto* camera = GetComponent<engine::Camera>();
    const base::Vec2 screen = engine::Input::screenSize();
    const float scale = std::min(screen.x / kCanvasBox.x, screen.y / kCanvasBox.y);
    if (!camera || scale <= 0) return;
    // With halfHeight 5, a 1080 x 2400 screen has scale 1 and gets 6.25; a 1920 x 1080 one gets
    // exactly 5.
    camera->orthographicSize = halfHeight * screen.y / (kCanvasBox.y * scale);
}

} // namespace Wobblewit
