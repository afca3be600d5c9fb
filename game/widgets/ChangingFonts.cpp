/*
 * Swaps a label's font in an endless timed sequence, started on enable and stopped on disable;
 * without a label the sequence still runs but changes nothing.
 */
#include "ChangingFonts.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Wobblewit {

namespace {
constexpr float kFrameSeconds = 0.175f;
}

void ChangingFonts::Awake() {
    text = GetComponent<engine::Text>();
    if (!text) engine::Debug::Log("ChangingFonts: no text label on " + gameObject().Path());
}

void ChangingFonts::OnEnable() {
    Show(tulisan3);
    cor = StartSequence(CycleCor());
}

// Disabling only this behaviour leaves the object's sequences running, so stop it here.
void ChangingFonts::OnDisable() {
    StopSequence(cor);
    cor = {};
}

void ChangingFonts::Show(const platform::Font& font) {
    if (text) text->font = font;
}

engine::Sequence ChangingFonts::CycleCor() {
    // The wait comes first because OnEnable has already shown tulisan3, which so gets its full
    // 0.175 s; a round takes 0.525 s.
    for (;;) {
        co_await engine::Seconds(kFrameSeconds);
        Show(tulisan1);
        co_await engine::Seconds(kFrameSeconds);
        Show(tulisan2);
        co_await engine::Seconds(kFrameSeconds);
        Show(tulisan3);
    }
}

} // namespace Wobblewit
