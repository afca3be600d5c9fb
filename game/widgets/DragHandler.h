#pragma once

#include "base/Math.h"
#include "engine/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace Wobblewit {

/// Makes its object follow the player's finger and tells the enclosing level when a drag
/// starts and ends. The object needs a picture that takes taps (on itself or a child) and
/// must sit on a screen-overlay canvas, where world positions are screen pixels.
class DragHandler : public engine::Behaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    /// The object's pivot jumps under the finger; when clear it keeps the grab offset.
    bool isMiddle = true;
    /// With isMiddle clear: the object moves only sideways.
    bool onlyX = false;

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;

  private:
    base::Vec3 offsetMouse{0, 0, 0};
};

} // namespace Wobblewit
