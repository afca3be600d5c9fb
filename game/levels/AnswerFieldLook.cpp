/*
 * Each frame shrinks the typed text to fit its box, then sets a blinking caret at its end. The fit
 * has to come first, because the caret's place is measured with the font size the fit has just
 * chosen.
 */
#include "AnswerFieldLook.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/scenes/LevelFactory.h"

#include <cmath>

namespace Wobblewit {

namespace {
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretGap = 6;
} // namespace

void AnswerFieldLook::OnEnable() {
    inp = GetComponent<engine::InputField>();
    if (!inp) engine::Debug::Log("AnswerFieldLook: no text field on " + gameObject().Path());
    wasFocused = false;
    Update();
}

void AnswerFieldLook::Update() {
    if (!inp || !textTxt) return;
    FitText();
    PlaceCaret();
}

void AnswerFieldLook::FitText() {
    const float room = textTxt->transform().sizeDelta.x;
    const float width = LevelUi::TextWidth(inp->text(), fontSize);
    // Width is taken to scale with the font size: text 1200 wide in room for 800 drops from 72 to
    // 48.
    textTxt->fontSize = width > room ? fontSize * room / width : fontSize;
}

// The caret shows at once when the field takes the keyboard, then blinks.
void AnswerFieldLook::PlaceCaret() {
    if (!caretTxt) return;
    const bool focused = inp->isFocused();
    if (focused && !wasFocused) focusedSince = engine::Time::time();
    wasFocused = focused;
    const float since = engine::Time::time() - focusedSince;
    // A full blink lasts 1 s: 0.3 s after focus the caret is lit, at 0.7 s it is dark.
    const bool lit = focused && std::fmod(since, 2 * kBlinkSeconds) < kBlinkSeconds;
    caretTxt->color.a = lit ? 255 : 0;
    const float width = LevelUi::TextWidth(inp->text(), textTxt->fontSize);
    caretTxt->transform().SetAnchoredPosition({width / 2 + kCaretGap, 0});
}

} // namespace Wobblewit
