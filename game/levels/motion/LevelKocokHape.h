#pragma once

#include "game/progression/Level.h"

namespace Wobblewit {

/// "Kocok Hape": the drink wants shaking, and the phone is the bottle. A jolt of about
/// 2.24 g or more in any direction wins.
class LevelKocokHape : public Level {
  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool isWin = false;
};

} // namespace Wobblewit
