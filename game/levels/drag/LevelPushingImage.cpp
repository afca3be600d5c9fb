#include "LevelPushingImage.h"

#include "LevelPushing.h"
#include "engine/Engine.h"

namespace Wobblewit {

void LevelPushingImage::OnPointerDown(const engine::PointerEventData&) {
    SetDown(true);
}

void LevelPushingImage::OnPointerUp(const engine::PointerEventData&) {
    SetDown(false);
}

// A mouse only passing over the rock is no finger on it: sliding on counts while pressed.
void LevelPushingImage::OnPointerEnter(const engine::PointerEventData&) {
    if (engine::Input::touchCount() > 0) SetDown(true);
}

void LevelPushingImage::OnPointerExit(const engine::PointerEventData&) {
    SetDown(false);
}

void LevelPushingImage::SetDown(bool down) {
    if (levelPushing) levelPushing->isDown = down;
}

} // namespace Wobblewit
