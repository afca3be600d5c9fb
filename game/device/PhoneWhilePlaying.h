#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// What the phone itself does while a level is played: its screen stays awake (not while the
/// pause panel is up, nor once the game scene is left), and a lost heart buzzes, when the
/// game's sound is on. It sits in the game scene beside the level manager.
class PhoneWhilePlaying : public engine::Behaviour {
  public:
    static constexpr int kHeartLostBuzzMs = 120;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void KeepAwake(bool on);

    int lastHealth_ = -1;
    bool awake_ = false;
};

} // namespace Wobblewit
