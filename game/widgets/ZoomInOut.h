#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Scales its object with a two-finger pinch, 0.01 per pixel of change in the distance
/// between the fingers, kept between min and max. The fingers may be anywhere on screen.
class ZoomInOut : public engine::Behaviour {
  public:
    /// Smallest scale on x and y; also the scale snapped back to.
    float min = 0;
    /// Largest scale on x and y.
    float max = 0;
    /// Snap back to (min, min, 1) as soon as no finger touches the screen.
    bool autoZoomOut = false;

  protected:
    void Update() override;

  private:
    void Pinch();
};

} // namespace Wobblewit
