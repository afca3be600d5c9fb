/*
 * Derives position, scale and rotation from one clock that restarts on enable, so a frame's look
 * depends on no earlier frame.
 */
#include "Twinkle.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

namespace Wobblewit {

void Twinkle::OnEnable() {
    clock_ = 0;
    Show(clock_);
}

void Twinkle::Update() {
    clock_ += engine::Time::deltaTime();
    Show(clock_);
}

// Each turn rests first, then shines; the place follows from the clock alone.
void Twinkle::Show(float clock) {
    const float turnSeconds = restSeconds + shineSeconds;
    if (spots.empty() || turnSeconds <= 0) return;
    const auto turnsDone = static_cast<std::size_t>(std::floor(clock / turnSeconds));
    // With the defaults a turn lasts 2.5 s: at clock 4.65 one turn is done, shone is 0.35 and
    // progress 0.5, giving full peakScale at the second spot.
    const float shone = clock - static_cast<float>(turnsDone) * turnSeconds - restSeconds;
    const float progress = shone > 0 ? std::min(shone / shineSeconds, 1.f) : 0;
    const float s = peakScale * std::sin(std::numbers::pi_v<float> * progress);
    transform().SetAnchoredPosition(spots[turnsDone % spots.size()]);
    transform().localScale = {s, s, 1};
    transform().localRotation = turn * progress;
}

} // namespace Wobblewit
