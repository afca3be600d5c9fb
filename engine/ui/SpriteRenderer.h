#pragma once

#include "../../platform/Platform.h"
#include "../Behaviour.h"

namespace engine {

/// The orthographic camera of a world-space scene: it shows `orthographicSize` world units
/// above and below its position.
class Camera : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Camera;
    Camera() { AddRole(kRole); }
    float orthographicSize = 5;
    base::Color background{40, 40, 48, 255};
    /// World units to screen pixels for this screen size.
    base::Affine2 WorldToScreen(base::Vec2 screen) const;
};

/// A picture in world space, `size` world units large, centred on its object.
class SpriteRenderer : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Sprite;
    SpriteRenderer() { AddRole(kRole); }
    platform::Sprite sprite;
    base::Color color = base::Color::White();
    base::Vec2 size{1, 1};
    int sortingOrder = 0;
    platform::Quad WorldQuad() const;
};

} // namespace engine
