#include "EventTriggerButton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace Fernhollow {

namespace {
constexpr float kPressedFactor = 0.7f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.6f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
} // namespace

void EventTriggerButton::Start() {
    CaptureNormalScale();
}

// A tap can arrive in the very frame the button appears, before Start: the normal scale is
// taken from whichever comes first.
void EventTriggerButton::CaptureNormalScale() {
    if (captured_) return;
    captured_ = true;
    scaleFix = transform().localScale.x;
    scaleDown = scaleFix * kPressedFactor;
}

void EventTriggerButton::TweenFrom(float from, float to) {
    transform().localScale = {from, from, 1};
    auto& tweens = engine::Engine::Current().tweens();
    tweens.Kill(gameObject());
    tweens.Scale(gameObject(), {to, to, to}, kShrinkSeconds);
}

void EventTriggerButton::OnPointerDown(const engine::PointerEventData&) {
    CaptureNormalScale();
    TweenFrom(scaleFix, scaleDown);
    isDown = true;
    isEnter = true;
}

void EventTriggerButton::OnPointerExit(const engine::PointerEventData&) {
    if (isDown && isEnter) TweenFrom(scaleDown, scaleFix);
    isEnter = false;
}

void EventTriggerButton::OnPointerEnter(const engine::PointerEventData&) {
    if (!isDown) return;
    TweenFrom(scaleFix, scaleDown);
    isEnter = true;
}

void EventTriggerButton::OnPointerUp(const engine::PointerEventData&) {
    if (isDown && isEnter) {
        transform().localScale = {scaleFix, scaleFix, 1};
        auto& tweens = engine::Engine::Current().tweens();
        tweens.Kill(gameObject());
        tweens.ShakeScale(gameObject(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                          kShakeRandomness, true);
    }
    isDown = false;
    isEnter = false;
}

// A button hidden mid-press never hears the release: it comes back at full size, and a
// later hover must not shrink it as if the finger were still down.
void EventTriggerButton::OnDisable() {
    if (isDown) {
        engine::Engine::Current().tweens().Kill(gameObject());
        transform().localScale = {scaleFix, scaleFix, 1};
    }
    isDown = false;
    isEnter = false;
}

} // namespace Fernhollow
