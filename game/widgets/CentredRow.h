#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Lays the active children of its object out in a row centred on the object, `spacing`
/// apart, so a row that loses a member (a chapter not yet offered) stays balanced. Hidden
/// children keep their places.
class CentredRow : public engine::Behaviour {
  public:
    float spacing = 340;

  protected:
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }

  private:
    void Arrange();
};

} // namespace Wobblewit
