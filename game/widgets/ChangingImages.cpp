#include "ChangingImages.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Wobblewit {

namespace {
constexpr float kFrameSeconds = 0.175f;
}

void ChangingImages::Awake() {
    img = GetComponent<engine::Image>();
    if (!img) engine::Debug::Log("ChangingImages: no image on " + gameObject().Path());
}

void ChangingImages::OnEnable() {
    Show(spr3);
    cor = StartSequence(CycleCor());
}

// Disabling only this behaviour leaves the object's sequences running, so stop it here.
void ChangingImages::OnDisable() {
    StopSequence(cor);
    cor = {};
}

void ChangingImages::ShowSoundCycle(const std::array<platform::Sprite, 6>& pictures, bool soundOn) {
    const size_t first = soundOn ? 0 : 3;
    spr1 = pictures[first];
    spr2 = pictures[first + 1];
    spr3 = pictures[first + 2];
    if (auto* image = GetComponent<engine::Image>()) image->sprite = spr1;
}

void ChangingImages::Show(const platform::Sprite& sprite) {
    if (img) img->sprite = sprite;
}

// Each step reads the picture field when it shows it, so swapped pictures show next step.
engine::Sequence ChangingImages::CycleCor() {
    for (;;) {
        co_await engine::Seconds(kFrameSeconds);
        Show(spr1);
        co_await engine::Seconds(kFrameSeconds);
        Show(spr2);
        co_await engine::Seconds(kFrameSeconds);
        Show(spr3);
    }
}

} // namespace Wobblewit
