#pragma once

#include "engine/Transform.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Dihatiku": where does "kamu" live? Not at home and not at the boarding house: the word
/// "kamu" is dragged into the heart.
class LevelDihatiku : public Level {
  public:
    /// The word "kamu" the player drags.
    engine::Transform* kamuRTrf = nullptr;

    void EndDragItem() override;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
