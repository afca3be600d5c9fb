#pragma once

#include "engine/Animator.h"
#include "engine/SingleInstance.h"
#include "game/gamescreen/PauseButtonLevel.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Stop Mobil": a car drives off a cliff, again and again, in the level object's own
/// animation. The game screen's pause button hands its presses here: pressed while the car is
/// falling it freezes the car in mid-air and wins; at the crash a life is lost.
class LevelStopMobil : public Level,
                       public PauseButtonLevel,
                       public engine::SingleInstance<LevelStopMobil> {
  public:
    /// The name of the car's state in the level's animation.
    static constexpr const char* kDriveState = "Mobil";

    /// A press of the game screen's pause button while this level is on.
    void Pausing() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // Called by the events of the car's animation.
    void Falling();
    void Fall();
    void CheckHealth();

    engine::Sequence UnmuteCor();

    /// The level object's animation player, taken on activation.
    engine::Animator* anim = nullptr;
    /// The car is falling: the only time the pause button wins.
    bool ablePause = false;
};

} // namespace Wobblewit
