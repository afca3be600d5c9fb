/*
 * Counts the active children first, then places them one step apart in child order, changing only
 * the coordinate along the row.
 */
#include "CentredRow.h"

#include "engine/GameObject.h"

namespace Wobblewit {

void CentredRow::Arrange() {
    int shown = 0;
    for (const auto& child : gameObject().children())
        shown += child->activeSelf() ? 1 : 0;
    const float step = downward ? -spacing : spacing;
    // Three children 340 apart stand at -340, 0 and 340; downward, at 340, 0 and -340.
    float along = -step * static_cast<float>(shown - 1) / 2;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        const base::Vec2 at = child->transform().AnchoredPosition();
        child->transform().SetAnchoredPosition(downward ? base::Vec2{at.x, along}
                                                        : base::Vec2{along, at.y});
        along += step;
    }
}

} // namespace Wobblewit
