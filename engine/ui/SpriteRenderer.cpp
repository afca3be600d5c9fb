/*
 * Sprite corners go from local space to world units here, and world units to screen pixels.
 */
#include "SpriteRenderer.h"

#include "../GameObject.h"

namespace engine {

base::Affine2 Camera::WorldToScreen(base::Vec2 screen) const {
    // The screen height covers twice orthographicSize, which must not be zero: 1000 pixels at size
    // 5 give 100 pixels per unit.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    const base::Vec3 eye = transform().Position();
    // Applied right to left: centre on the eye, scale, then move to mid-screen.
    return base::Affine2::Translate({screen.x / 2, screen.y / 2}) *
           base::Affine2::Scale({pixelsPerUnit, pixelsPerUnit}) *
           base::Affine2::Translate({-eye.x, -eye.y});
}

platform::Quad SpriteRenderer::WorldQuad() const {
    const base::Affine2 m = transform().LocalToWorld();
    const float hx = size.x / 2, hy = size.y / 2;
    return {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
}

} // namespace engine
