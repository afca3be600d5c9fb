/*
 * Keeps the text in one place and copies it to the label in Refresh. Typing ends in SetText, so
 * listeners hear typed and assigned changes alike. The event system decides which field has focus
 * and sets focused_; this class only asks it.
 */
#include "InputField.h"

#include "../Engine.h"
#include "EventSystem.h"

namespace engine {

namespace {
// Removes the last UTF-8 character, never splitting one.
void PopCharacter(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    // Bytes of the form 10xxxxxx continue a character, so step back to its first byte: in "aé" (61
    // C3 A9) i goes from 2 to 1 and both bytes of é go.
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    s.erase(i);
}
} // namespace

void InputField::SetText(const std::string& text) {
    if (text == text_) {
        Refresh();
        return;
    }
    text_ = text;
    Refresh();
    onValueChanged_.Emit(text_);
}

void InputField::Type(const std::string& typed, int backspaces) {
    // Appending first lets a backspace take back text typed in the same frame: "ab" plus "c" with
    // two backspaces leaves "a".
    std::string next = text_ + typed;
    for (int i = 0; i < backspaces; ++i)
        PopCharacter(next);
    // The limit counts bytes but whole characters are dropped: "abcé" is 5 bytes, so a limit of 4
    // leaves "abc".
    if (characterLimit > 0)
        while (static_cast<int>(next.size()) > characterLimit)
            PopCharacter(next);
    SetText(next);
}

void InputField::Focus() {
    Engine::Current().events().SetFocus(this);
}

void InputField::Unfocus() {
    // The guard keeps a field that is being disabled from taking the focus away from another one.
    if (focused_) Engine::Current().events().SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

void InputField::OnEnable() {
    Refresh();
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

} // namespace engine
