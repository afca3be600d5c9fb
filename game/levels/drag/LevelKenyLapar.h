#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Keny Lapar": Keny is hungry, and one banana is not enough. Every banana dragged into him
/// makes him bigger and some make him fart; the tenth wins. Level 12 asks how often he farted.
class LevelKenyLapar : public Level {
  public:
    /// Keny, who grows with every banana.
    engine::Transform* kenyTrf = nullptr;
    /// The banana the player drags; it is always back on the plate after a drop.
    engine::Transform* pisangAmbilTrf = nullptr;
    /// The puff shown while a fart sounds.
    engine::GameObject* kentutGmb = nullptr;

    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    void Feed();
    /// A banana eaten while Keny still shakes from the last one cuts that shake short: it ends
    /// there, with its fart, so every banana is counted once.
    void FinishShake();
    void FartIfDue();
    bool StillOn(int activation) const;

    int pisangCount = 0;
    int pisangMax = 10;
    engine::TweenHandle shake;
    int activations = 0;
};

} // namespace Wobblewit
