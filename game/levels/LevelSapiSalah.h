#pragma once

#include "TextAnswerLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// "Sapi Salah": a bull dressed up pretty. Is it a girl or a boy? Ribbon or not, it is a boy:
/// "cowok" wins, the tempting "cewek" costs a life.
class LevelSapiSalah : public TextAnswerLevel {
  public:
    engine::InputField* inputTxt = nullptr;
    engine::Button* AcceptBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
