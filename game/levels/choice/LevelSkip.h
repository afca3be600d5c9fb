#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// The generic level passed by going on: its accept button moves straight to the next level,
/// without the success panel.
class LevelSkip : public Level {
  public:
    engine::Button* acceptBtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
