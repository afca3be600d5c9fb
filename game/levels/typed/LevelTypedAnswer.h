#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/TextAnswerLevel.h"

#include <string_view>

namespace Wobblewit {

/// A level of the typed-answer table: the word typed into its field, lower-cased and whole,
/// wins when it is the row's answer; anything else, spaces around it too, costs a life.
class LevelTypedAnswer : public TextAnswerLevel {
  public:
    engine::InputField* answerTxt = nullptr;
    engine::Button* enterBtn = nullptr;
    std::string_view answer;
    /// Whether the accept button sounds its tap; a wrong word sounds the loss either way.
    bool tapSound = true;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
