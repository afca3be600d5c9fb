#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Shows a world-space scene through the game screen: the camera on this object is zoomed so
/// that `halfHeight` world units above and below it fill the height of the 1080 x 1920
/// canvas box, whatever the window's shape. A tall phone sees a little more above and below,
/// a wide window more to the sides, and the level's pieces on the canvas stay over the
/// same spots of the world.
class CanvasBoxCamera : public engine::Behaviour {
  public:
    float halfHeight = 5;

  protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

} // namespace Wobblewit
