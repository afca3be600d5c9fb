#pragma once

#include "../../base/Math.h"
#include "../Behaviour.h"

namespace engine {

/// The root of on-screen UI. Its reference size is scaled to fit the screen whole (nothing cut
/// off), centred, and its rect grows to cover the margins, so a stretched background fills
/// them. A child's world position is its position on the screen in pixels.
class Canvas : public Behaviour {
  public:
    base::Vec2 referenceResolution{1080, 1920};
    /// Draws above canvases with a lower order; ties keep hierarchy order.
    int sortingOrder = 0;

    /// Scale from canvas units to screen pixels for this screen size.
    float ScaleFor(base::Vec2 screen) const;
    /// Fits the canvas to the screen; the engine calls it every frame.
    void Layout(base::Vec2 screen);
    /// A point of the reference area (origin at its centre) in screen pixels.
    base::Vec2 CanvasToScreen(base::Vec2 canvasPoint) const;
    base::Vec2 ScreenToCanvas(base::Vec2 screen) const;

  protected:
    /// Fits itself at once, so that a scene builder places children against the real rect.
    void OnAttach() override;
};

} // namespace engine
