#include "ZoomInOut.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

#include <cmath>

namespace Wobblewit {

namespace {
constexpr double kPixelsPerUnit = 100;
/// A finger that jumps further than this between frames was lifted and another put down.
constexpr float kFingerJumpPixels = 1;
} // namespace

void ZoomInOut::OnEnable() {
    start_.reset();
}

void ZoomInOut::Update() {
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        Pinch();
        return;
    }
    start_.reset();
    if (autoZoomOut && touches == 0) transform().localScale = {min, min, 1};
}

// The scale is counted from where the pinch began, by the fingers' whole change in distance,
// so 550 pixels of spreading over any number of frames add exactly 5.5 and a threshold is met
// exactly, not a rounding error to either side of it.
void ZoomInOut::Pinch() {
    const platform::TouchPoint first = engine::Input::GetTouch(0);
    const platform::TouchPoint second = engine::Input::GetTouch(1);
    const float before =
        ((first.position - first.delta) - (second.position - second.delta)).Length();
    const float now = (first.position - second.position).Length();
    const base::Vec3 scale = transform().localScale;
    // A new pinch, a size set by someone else, or a finger put down anew: count from here.
    const bool setElsewhere = scale.x != lastScale_.x || scale.y != lastScale_.y;
    if (!start_ || setElsewhere || std::abs(before - lastDistance_) > kFingerJumpPixels)
        start_ = PinchStart{{scale.x, scale.y}, before};
    const double change = (static_cast<double>(now) - start_->distance) / kPixelsPerUnit;
    const base::Vec2 free{static_cast<float>(start_->scale.x + change),
                          static_cast<float>(start_->scale.y + change)};
    const base::Vec2 kept{base::Clamp(free.x, min, max), base::Clamp(free.y, min, max)};
    // Once a bound holds the size, closing the fingers again shrinks it from that bound.
    if (kept.x != free.x || kept.y != free.y) start_ = PinchStart{kept, now};
    lastDistance_ = now;
    SetScale(kept);
}

void ZoomInOut::SetScale(base::Vec2 scale) {
    transform().localScale = {scale.x, scale.y, 1};
    lastScale_ = scale;
}

} // namespace Wobblewit
