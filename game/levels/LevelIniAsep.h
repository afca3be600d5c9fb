#pragma once

#include "TextAnswerLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// "Ini Asep": who is this boy? The one of level 2, whose name card said Asep. The name typed
/// in any letter case wins; anything else, spaces around it too, costs a life.
class LevelIniAsep : public TextAnswerLevel {
  public:
    engine::InputField* answerTxt = nullptr;
    engine::Button* enterBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
