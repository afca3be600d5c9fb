#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace Wobblewit {

/// Cycles the image on its object through three pictures, a hand-drawn wobble: spr3 at
/// once, then spr1, spr2, spr3, ... each for 0.175 s. Other code may swap the pictures at any
/// time; the next step shows the new one.
class ChangingImages : public engine::Behaviour {
  public:
    engine::Sprite spr1;
    engine::Sprite spr2;
    engine::Sprite spr3;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence CycleCor();
    void Show(const engine::Sprite& sprite);

    engine::SequenceId cor;
    engine::Image* img = nullptr;
};

} // namespace Wobblewit
