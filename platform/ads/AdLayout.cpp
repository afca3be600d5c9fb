/*
 * Computes advert rectangles in pixels by scaling point sizes with PointScale; the functions keep
 * no state, so equal arguments give equal rectangles.
 */
#include "AdLayout.h"

#include <algorithm>

namespace platform::ads {

namespace {
constexpr base::Vec2 kPhonePoints{360, 640};
constexpr float kCloseSize = 44, kCloseMargin = 10;
} // namespace

float PointScale(base::Vec2 screen) {
    // 1080 x 1920 gives 3; 1920 x 1080 gives about 1.69, the smaller ratio, so the layout fits
    // both ways. The 0.1 floor keeps sizes positive on a zero-sized screen.
    return std::max(0.1f, std::min(screen.x / kPhonePoints.x, screen.y / kPhonePoints.y));
}

base::Vec2 PointSizeOf(AdSize size) {
    return size == AdSize::Banner ? base::Vec2{320, 50} : base::Vec2{300, 250};
}

base::Rect CenteredRect(base::Vec2 center, base::Vec2 points, base::Vec2 screen) {
    const base::Vec2 px = points * PointScale(screen);
    return {center.x - px.x / 2, center.y - px.y / 2, px.x, px.y};
}

base::Rect BannerRect(AdSize size, AdPosition position, base::Vec2 screen) {
    const base::Vec2 px = PointSizeOf(size) * PointScale(screen);
    const float y = position == AdPosition::Bottom ? 0 : (screen.y - px.y) / 2;
    return {(screen.x - px.x) / 2, y, px.x, px.y};
}

base::Rect CloseButtonRect(base::Vec2 screen) {
    const float scale = PointScale(screen);
    const float side = kCloseSize * scale, margin = kCloseMargin * scale;
    return {screen.x - margin - side, screen.y - margin - side, side, side};
}

} // namespace platform::ads
