#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Salah Level": the screen asks for what is wrong on it, and the one wrong thing is the
/// level label, which this level draws itself with the wrong number where the game screen's
/// own (left empty here) would stand. A rating button opens the game's store page.
class LevelSalahLevel : public Level {
  public:
    /// The wrong level label.
    engine::Button* levelBtn = nullptr;
    /// Opens the game's store page; neither wins nor loses.
    engine::Button* ratingBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
