#pragma once

// Where the simulated network puts its adverts on the screen, in pixels. Sizes are in points
// as an ad SDK gives them, scaled the way a phone of 360 x 640 points fills the screen.

#include "platform/Platform.h"

namespace engine::ads {

/// Screen pixels per point.
float PointScale(Vec2 screen);
Vec2 PointSizeOf(AdSize size);
Rect BannerRect(AdSize size, AdPosition position, Vec2 screen);
/// The close button of a full-screen advert, in the top-right corner.
Rect CloseButtonRect(Vec2 screen);
/// A rectangle of `points` centred on `center`, scaled for the screen.
Rect CenteredRect(Vec2 center, Vec2 points, Vec2 screen);

} // namespace engine::ads
