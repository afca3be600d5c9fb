#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Tuang Kopi": the phone is the coffee pot. Tipped toward its right edge harder than
/// gravity alone pulls, it pours the coffee into the cup, and the level is won.
class LevelTuangKopi : public Level {
  public:
    /// The poured coffee, hidden until the level is won.
    engine::GameObject* kopiGmb = nullptr;
    /// The pot, which leans as the phone does (a picture only; the reading decides).
    engine::Transform* tekoTrf = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void LeanPot(float sideways);

    bool isDone = false;
};

} // namespace Wobblewit
