#pragma once

// Where the simulated network puts its adverts on the screen, in pixels. Sizes are in points
// as an ad SDK gives them, scaled the way a phone of 360 x 640 points fills the screen.

#include "platform/Platform.h"

namespace platform::ads {

/// Screen pixels per point.
float PointScale(base::Vec2 screen);
base::Vec2 PointSizeOf(AdSize size);
base::Rect BannerRect(AdSize size, AdPosition position, base::Vec2 screen);
/// The close button of a full-screen advert, in the top-right corner.
base::Rect CloseButtonRect(base::Vec2 screen);
/// A rectangle of `points` centred on `center`, scaled for the screen.
base::Rect CenteredRect(base::Vec2 center, base::Vec2 points, base::Vec2 screen);

} // namespace platform::ads
