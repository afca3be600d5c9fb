#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Lays the active children of its object out in a row centred on the object, `spacing`
/// apart, so a row that loses a member (a chapter not yet offered) stays balanced. Hidden
/// children keep their places. A downward row is a column, its first child on top.
class CentredRow : public engine::Behaviour {
  public:
    float spacing = 340;
    bool downward = false;

  protected:
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }

  private:
    void Arrange();
};

} // namespace Wobblewit
