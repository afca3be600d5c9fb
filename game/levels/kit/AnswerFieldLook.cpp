/*
 * Watches a text field each update and adjusts three separate labels to match it: the text's size,
 * the placeholder's opacity and the caret's blink and position. It only reads the input field and
 * never changes what was typed.
 */
#include "AnswerFieldLook.h"

#include "LevelFactory.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cmath>

namespace Wobblewit {

namespace {
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretGap = 6;
} // namespace

void AnswerFieldLook::Awake() {
    if (placeholderTxt) placeholderAlpha = placeholderTxt->color.a;
}

void AnswerFieldLook::OnEnable() {
    inp = GetComponent<engine::InputField>();
    if (!inp) engine::Debug::Log("AnswerFieldLook: no text field on " + gameObject().Path());
    // A field that already has the keyboard when enabled then counts as newly focused, which
    // restarts the blink.
    wasFocused = false;
    Update();
}

void AnswerFieldLook::Update() {
    if (!inp || !textTxt) return;
    // Must come before PlaceCaret, which measures with the size set here.
    FitText();
    const bool focused = inp->isFocused();
    if (focused && !wasFocused) focusedSince = engine::Time::time();
    wasFocused = focused;
    if (placeholderTxt) placeholderTxt->color.a = focused ? 0 : placeholderAlpha;
    PlaceCaret(focused);
}

void AnswerFieldLook::FitText() {
    const float room = textTxt->transform().sizeDelta.x;
    const float width = LevelUi::TextWidth(inp->text(), fontSize);
    // Always scaled from the full size, so deleting letters lets the text grow back. With room 600
    // and width 800, 72 becomes 54.
    textTxt->fontSize = width > room ? fontSize * room / width : fontSize;
}

// The caret shows at once when the field takes the keyboard, then blinks.
void AnswerFieldLook::PlaceCaret(bool focused) {
    if (!caretTxt) return;
    const float since = engine::Time::time() - focusedSince;
    // One blink lasts a second: lit from 0 to 0.5, dark from 0.5 to 1.
    const bool lit = focused && std::fmod(since, 2 * kBlinkSeconds) < kBlinkSeconds;
    caretTxt->color.a = lit ? 255 : 0;
    const float width = LevelUi::TextWidth(inp->text(), textTxt->fontSize);
    caretTxt->transform().SetAnchoredPosition({width / 2 + kCaretGap, 0});
}

} // namespace Wobblewit
