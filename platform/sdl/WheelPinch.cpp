/*
 * Turn gathers wheel notches into a finger distance, and Step turns its change since the last step
 * into opposite movements of two fingers.
 */
#include "WheelPinch.h"

#include <algorithm>

namespace platform::sdl {

void WheelPinch::Turn(base::Vec2 pointer, float notches) {
    if (!active_) {
        active_ = true;
        centre_ = pointer;
        distance_ = shown_ = kStartDistance;
    }
    distance_ = std::max(20.f, distance_ + notches * kPerNotch);
    idle_ = 0;
}

std::vector<TouchPoint> WheelPinch::Step(float dt) {
    if (!active_) return {};
    idle_ += dt;
    if (idle_ > kLiftAfter) {
        active_ = false;
        return {};
    }
    // One notch up from 300 gives halves of 170 and 150: each finger moves 20 outward.
    const base::Vec2 half{distance_ / 2, 0}, before{shown_ / 2, 0};
    shown_ = distance_;
    return {{0, centre_ - half, before - half}, {1, centre_ + half, half - before}};
}

} // namespace platform::sdl
