/*
 * Edits from code and from typing both end in SetText, which stores the string, updates the label
 * and hint, and only then tells listeners.
 */
#include "InputField.h"

#include "../Engine.h"
#include "EventSystem.h"
#include "TextCharacters.h"

namespace engine {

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
    std::string next = text_ + typed;
    // Deletions come after the append, so they eat the new text first: "ab" with "c" typed and two
    // backspaces leaves "a".
    for (int i = 0; i < backspaces && !next.empty(); ++i)
        next.resize(WithoutLastCharacter(next).size());
    if (characterLimit > 0) next.resize(FirstCharacters(next, characterLimit).size());
    SetText(next);
}

void InputField::Focus() {
    Engine::Current().events().SetFocus(this);
}

void InputField::Unfocus() {
    // An unfocused field leaves the focus alone, since another field may hold it.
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
