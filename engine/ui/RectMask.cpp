/*
 * Mask rectangles are found by reducing a transformed quad to its upright bounds, and combined by
 * overlapping two of them.
 */
#include "RectMask.h"

#include "../Transform.h"

#include <algorithm>

namespace engine {

base::Rect RectMask::ScreenRect() const {
    return BoundsOf(transform().WorldCorners());
}

base::Rect BoundsOf(const platform::Quad& quad) {
    float left = quad[0].x, right = quad[0].x, bottom = quad[0].y, top = quad[0].y;
    for (const base::Vec2& p : quad) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

base::Rect Intersect(base::Rect a, base::Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // For rects that lie apart the difference is negative and is clamped: x spans 0 to 10 and 20
    // to 30 give right 10, left 20, width 0.
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

} // namespace engine
