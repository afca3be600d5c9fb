/*
 * Eases a pose toward the one the held keys ask for, and lays a shake over the reading it returns.
 */
#include "SimulatedPhone.h"

#include <algorithm>

namespace platform::sdl {

base::Vec3 SimulatedPhone::Target() const {
    if (IsHeld(PhoneKey::UpsideDown)) return {0, 1, 0};
    if (IsHeld(PhoneKey::Pour)) return {kPour, -0.3f, 0};
    const float side =
        (IsHeld(PhoneKey::TiltRight) ? kTilt : 0.f) - (IsHeld(PhoneKey::TiltLeft) ? kTilt : 0.f);
    return {side, side == 0 ? -1.f : -0.8f, 0};
}

base::Vec3 SimulatedPhone::Step(float dt) {
    // The hand turns the phone over about a tenth of a second.
    const float follow = std::clamp(dt * 14.f, 0.f, 1.f);
    pose_ = pose_ + (Target() - pose_) * follow;
    if (shakeLeft_ <= 0) return pose_;
    shakeLeft_ -= dt;
    ++shakeSwing_;
    // Replaces x in the reading only: pose_ keeps easing underneath, so the tilt carries on when
    // the shake ends.
    return {shakeSwing_ % 2 ? kShake : -kShake, pose_.y, pose_.z};
}

} // namespace platform::sdl
