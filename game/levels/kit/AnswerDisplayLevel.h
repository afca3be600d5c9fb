#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/progression/Level.h"

#include <string>

namespace Wobblewit {

/// A level answered with a number typed on its pad: the keys write into the answer box,
/// backspace takes the last digit back, and the enter key judges the whole answer. A wrong
/// answer empties the box and costs a life.
class AnswerDisplayLevel : public Level {
  public:
    /// The answer box, used as a display.
    engine::InputField* answerInp = nullptr;
    engine::Button* enterBtn = nullptr;

    void Keyboard(const std::string& n) override;

  protected:
    /// `enterSounds`: whether the enter key plays the tap sound before judging.
    AnswerDisplayLevel(std::string answer, bool enterSounds);
    void OnEnable() override;

  private:
    void SetAnswer(const std::string& text);
    void Enter();

    std::string answer_;
    bool enterSounds_;
};

} // namespace Wobblewit
