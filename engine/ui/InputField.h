#pragma once

#include "../../base/Signal.h"
#include "../Behaviour.h"
#include "Graphic.h"
#include "PointerHandlers.h"

#include <string>

namespace engine {

/// An editable text box. A tap focuses it and asks the platform for text input (a phone
/// shows its keyboard); typed text arrives through the event system.
class InputField : public Behaviour, public IPointerClickHandler {
  public:
    /// The label that shows the text, and the hint shown while it is empty.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    /// Longest text that typing may make, in characters as the player sees them (a letter
    /// with its accents, an emoji with its parts: see TextCharacters.h); 0 for no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    /// Sets the text; value-changed listeners hear it when it differs.
    void SetText(const std::string& text);
    base::Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    bool isFocused() const { return focused_; }
    void Focus();
    void Unfocus();

    /// Typing from the platform while focused: text to append, then deletions (a backspace
    /// takes one character away whole).
    void Type(const std::string& typed, int backspaces);

    void OnPointerClick(const PointerEventData& e) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class EventSystem;
    void Refresh();
    std::string text_;
    bool focused_ = false;
    base::Signal<const std::string&> onValueChanged_;
};

} // namespace engine
