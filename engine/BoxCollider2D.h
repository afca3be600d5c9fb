#pragma once

#include "../base/Math.h"
#include "Behaviour.h"

#include <array>

namespace engine {

/// A box on its object, in the object's own units (centred on `offset`). Contacts between
/// boxes are reported to every behaviour of both objects once, when they begin.
class BoxCollider2D : public Behaviour {
  public:
    static constexpr EngineRole kRole = EngineRole::Collider;
    BoxCollider2D() { AddRole(kRole); }
    base::Vec2 size{100, 100};
    base::Vec2 offset{0, 0};
    /// Takes the size of the object's rect.
    bool useRectSize = true;
    std::array<base::Vec2, 4> WorldCorners() const;
};

} // namespace engine
