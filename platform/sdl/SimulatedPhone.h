#pragma once

#include "base/Math.h"

#include <array>

namespace platform::sdl {

/// What a key does to the simulated phone while it is held.
enum class PhoneKey { TiltLeft, TiltRight, Pour, UpsideDown };

/// A phone moved by keys, for machines without an accelerometer. Readings are in units of
/// standard gravity along the device axes; upright at rest it reads (0, -1, 0).
class SimulatedPhone {
  public:
    static constexpr float kTilt = 0.6f; ///< sideways pull of a tilt, in g
    static constexpr float kPour = 1.3f; ///< past the 1 g that gravity alone gives
    static constexpr float kShake = 3.f; ///< a shake's swing, well above 2.3 g
    static constexpr float kShakeSeconds = 0.25f;

    void SetHeld(PhoneKey key, bool held) { held_[static_cast<size_t>(key)] = held; }
    bool IsHeld(PhoneKey key) const { return held_[static_cast<size_t>(key)]; }
    /// A short shake, back and forth along the phone's width.
    void Shake() { shakeLeft_ = kShakeSeconds; }
    /// Moves the phone on by dt seconds toward the pose its keys ask for; returns the reading.
    base::Vec3 Step(float dt);

  private:
    base::Vec3 Target() const;

    std::array<bool, 4> held_{};
    base::Vec3 pose_{0, -1, 0};
    float shakeLeft_ = 0;
    int shakeSwing_ = 0;
};

} // namespace platform::sdl
