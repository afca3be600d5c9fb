#pragma once

#include "base/Math.h"
#include "engine/Behaviour.h"

#include <optional>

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
    void OnEnable() override;
    void Update() override;

  private:
    /// Where the pinch under way is counted from: the scale then and the fingers' distance.
    struct PinchStart {
        base::Vec2 scale;
        float distance = 0;
    };

    void Pinch();
    void SetScale(base::Vec2 scale);

    std::optional<PinchStart> start_;
    /// The fingers' distance and the scale this pinch gave last frame.
    float lastDistance_ = 0;
    base::Vec2 lastScale_;
};

} // namespace Wobblewit
