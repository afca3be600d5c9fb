#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace Wobblewit {

class ChangingImages;

/// One life heart: idles by cycling its three pictures while the life remains, plays the
/// "Heart" animation when the life is lost, and idles again on a retry.
class HeartView : public engine::Behaviour {
  public:
    void Lose();
    void Restart();
    /// Called from the "Heart" animation.
    void BloodSound();
    void StopAnim();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void LookUp();

    engine::Animator* anim = nullptr;
    ChangingImages* changingImages = nullptr;
    engine::Image* img = nullptr;
    bool lookedUp_ = false;
};

} // namespace Wobblewit
