#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// Keeps a typed answer readable inside its box: the text shrinks to stay on one line however
/// much is typed, and while the field has the keyboard a caret blinks at its end in place of
/// the placeholder.
class AnswerFieldLook : public engine::Behaviour {
  public:
    engine::Text* textTxt = nullptr;
    engine::Text* caretTxt = nullptr;
    engine::Text* placeholderTxt = nullptr;
    /// The text's size while it fits.
    float fontSize = 72;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void FitText();
    void PlaceCaret(bool focused);

    engine::InputField* inp = nullptr;
    bool wasFocused = false;
    float focusedSince = 0;
    /// The placeholder's own opacity, taken before the look first hides it.
    unsigned char placeholderAlpha = 255;
};

} // namespace Wobblewit
