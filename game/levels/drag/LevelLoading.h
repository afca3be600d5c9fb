#pragma once

#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Loading": a loading bar slides part of the way and stalls; the player drags it to the
/// right end of its frame, where it snaps and the level is won, once.
class LevelLoading : public Level {
  public:
    /// The bar's leading end, draggable; its anchored x is the bar's progress.
    engine::Transform* loadingBarTrf = nullptr;
    /// The filled part behind the end, stretched to it every frame.
    engine::Transform* fillTrf = nullptr;
    /// "loading... 42%"
    engine::Text* percentTxt = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void ShowProgress();

    /// Won in this activation: later snaps only hold the bar.
    bool isFinished = false;
};

} // namespace Wobblewit
