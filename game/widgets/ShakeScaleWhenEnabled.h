#pragma once

#include "engine/Behaviour.h"

namespace Fernhollow {

/// Shakes the object's scale each time it is shown, always from the size it was made with.
class ShakeScaleWhenEnabled : public engine::Behaviour {
  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float scaleZ = 1.0f;
};

} // namespace Fernhollow
