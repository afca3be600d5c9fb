#pragma once

#include "platform/Platform.h"

#include <vector>

namespace platform::sdl {

/// The mouse wheel as a two-finger pinch: two fingers about the pointer that spread on a
/// wheel turn up and close on a turn down, lifted a moment after the wheel stops.
class WheelPinch {
  public:
    static constexpr float kStartDistance = 300; ///< screen pixels between the fingers
    static constexpr float kPerNotch = 40;
    static constexpr float kLiftAfter = 0.35f; ///< seconds without a wheel turn

    void Turn(base::Vec2 pointer, float notches);
    bool active() const { return active_; }
    /// The two fingers of this frame, with their movement; empty once lifted.
    std::vector<TouchPoint> Step(float dt);

  private:
    bool active_ = false;
    base::Vec2 centre_;
    float distance_ = kStartDistance, shown_ = kStartDistance, idle_ = 0;
};

} // namespace platform::sdl
