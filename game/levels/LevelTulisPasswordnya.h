#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Tulis Passwordnya": write the password, taken at its word. The one typed answer that
/// wins is "passwordnya" itself.
class LevelTulisPasswordnya : public Level {
  public:
    engine::InputField* inputTxt = nullptr;
    engine::Button* AcceptBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
