/*
 * Gives sprites their corners in world units and builds the camera matrix that takes world points
 * to screen pixels.
 */
#include "SpriteRenderer.h"

#include "../GameObject.h"

namespace engine {

Affine2 Camera::WorldToScreen(Vec2 screen) const {
    // The screen's height spans twice orthographicSize, which must not be zero: 1920 pixels at
    // size 5 give 192 per unit.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    const Vec3 eye = transform().Position();
    // Read from right to left: the eye moves to the origin, units become pixels, then the origin
    // moves to the screen's centre.
    return Affine2::Translate({screen.x / 2, screen.y / 2}) *
           Affine2::Scale({pixelsPerUnit, pixelsPerUnit}) * Affine2::Translate({-eye.x, -eye.y});
}

Quad SpriteRenderer::WorldQuad() const {
    const Affine2 m = transform().LocalToWorld();
    const float hx = size.x / 2, hy = size.y / 2;
    return {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
}

} // namespace engine
