#include "DragHandler.h"

#include "ParentLevel.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace Wobblewit {

// Positions come from the pointer as it is now, not from the event: that is where the
// finger is when the frame is drawn.

void DragHandler::OnBeginDrag(const engine::PointerEventData&) {
    if (!isMiddle) {
        const base::Vec2 pointer = engine::Input::mousePosition();
        const base::Vec3 at = transform().Position();
        offsetMouse = {pointer.x - at.x, pointer.y - at.y, 0};
    }
    if (Level* level = FindParentLevel(*this, "DragHandler")) level->BeginDragItem();
}

void DragHandler::OnDrag(const engine::PointerEventData&) {
    const base::Vec2 pointer = engine::Input::mousePosition();
    if (isMiddle) {
        transform().SetPosition({pointer.x, pointer.y, 0});
    } else if (onlyX) {
        transform().SetPosition({pointer.x - offsetMouse.x, transform().Position().y, 0});
    } else {
        transform().SetPosition({pointer.x - offsetMouse.x, pointer.y - offsetMouse.y, 0});
    }
}

// The level reads where its items lie; the item stays where it was last moved.
void DragHandler::OnEndDrag(const engine::PointerEventData&) {
    if (Level* level = FindParentLevel(*this, "DragHandler")) level->EndDragItem();
}

} // namespace Wobblewit
