#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

#include <array>

namespace Wobblewit {

/// Cycles the image on its object through three pictures, a hand-drawn wobble: spr3 at
/// once, then spr1, spr2, spr3, ... each for 0.175 s. Other code may swap the pictures at any
/// time; the next step shows the new one.
class ChangingImages : public engine::Behaviour {
  public:
    platform::Sprite spr1;
    platform::Sprite spr2;
    platform::Sprite spr3;

    /// Puts in three of the six pictures of a sound button (0 to 2 with sound on, 3 to 5 with
    /// it off) and shows the first of them at once, as both sound buttons do.
    void ShowSoundCycle(const std::array<platform::Sprite, 6>& pictures, bool soundOn);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence CycleCor();
    void Show(const platform::Sprite& sprite);

    engine::SequenceId cor;
    engine::Image* img = nullptr;
};

} // namespace Wobblewit
