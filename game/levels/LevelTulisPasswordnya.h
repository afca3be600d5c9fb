#pragma once

#include "TextAnswerLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Wobblewit {

/// "Tulis Passwordnya": write the password, taken at its word. The one typed answer that
/// wins is "passwordnya" itself.
class LevelTulisPasswordnya : public TextAnswerLevel {
  public:
    engine::InputField* inputTxt = nullptr;
    engine::Button* AcceptBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
