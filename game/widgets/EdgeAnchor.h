#pragma once

#include "engine/Behaviour.h"

namespace Wobblewit {

/// Keeps its object a fixed distance from the window's top or bottom edge, so that the
/// frame's bars sit at the edges of a tall phone instead of the middle 9:16 box of the
/// canvas. On a window taller than 9:16 the top distance also clears the status bar and a
/// camera's notch. The distance is in canvas units, as on a 9:16 window; the object keeps
/// its x.
class EdgeAnchor : public engine::Behaviour {
  public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;
    /// From the edge to the object's centre.
    float distance = 0;

    /// The room kept clear below the top edge of a canvas that tall around a box that tall.
    static float TopInset(float canvasHeight, float boxHeight);
    /// Puts the object in its place now; it keeps following the window every frame.
    void Place();

  protected:
    void OnEnable() override { Place(); }
    void Update() override { Place(); }
};

} // namespace Wobblewit
