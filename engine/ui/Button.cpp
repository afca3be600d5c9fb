/*
 * Turns pointer events into a click signal and a tint. The press and hover handlers set flags, and
 * ApplyTint derives the colour from them, so it must run after any flag changes.
 */
#include "Button.h"

namespace engine {

void Button::Awake() {
    ApplyTint();
}

Graphic* Button::Target() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    return targetGraphic;
}

void Button::SetInteractable(bool accepts) {
    interactable_ = accepts;
    ApplyTint();
}

// Sliding off while holding drops the pressed look, and coming back restores it, because pressed_
// stays set until the release.
void Button::ApplyTint() {
    Graphic* g = Target();
    if (!g) return;
    if (!interactable_)
        g->tint = kDisabledTint;
    else
        g->tint = pressed_ && over_ ? kPressedTint : base::Color::White();
}

void Button::Click() {
    if (interactable_ && isActiveAndEnabled()) onClick_.Emit();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = over_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerEnter(const PointerEventData&) {
    over_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    over_ = false;
    ApplyTint();
}

// A disabled behaviour receives no pointer events, so a later release or exit could not clear
// these flags.
void Button::OnDisable() {
    pressed_ = over_ = false;
    ApplyTint();
}

} // namespace engine
