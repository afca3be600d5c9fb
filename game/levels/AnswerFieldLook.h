#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// Keeps a typed answer readable inside its box: the text shrinks to stay on one line however
/// much is typed, and a caret blinks at its end while the field has the keyboard.
class AnswerFieldLook : public engine::Behaviour {
  public:
    engine::Text* textTxt = nullptr;
    engine::Text* caretTxt = nullptr;
    /// The text's size while it fits.
    float fontSize = 72;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void FitText();
    void PlaceCaret();

    engine::InputField* inp = nullptr;
    bool wasFocused = false;
    float focusedSince = 0;
};

} // namespace Wobblewit
