#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Balik Ke Menu": the screen offers a way back to the main menu, and the level is passed by
/// not taking it. Seven seconds of play without pressing it win.
class LevelBalikKeMenu : public Level {
  public:
    /// The tempting button: it really leads back to the main menu.
    engine::Button* BackToMenuBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
