#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Tamat": the end of the game. The game screen goes away, the ending celebrates the player
/// and its one button leads back to the main menu. It is never won or lost, so no level
/// comes after it.
class LevelTamat : public Level {
  public:
    engine::Button* BackToMenuBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
