#pragma once

#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Pencet Blank": the word "blank" lies beside the visible area, on a strip of cards the
/// player swipes aside. Entering the level always brings the strip back to its start.
class LevelPencetBlank : public Level {
  public:
    /// The word "blank", out of view at first.
    engine::Button* blankBtn = nullptr;
    /// The strip that carries the word; swiped sideways by the player.
    engine::Transform* blankTrf = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
