#pragma once

#include "BannerAd.h"

namespace Wobblewit {

/// The medium rectangle in the centre of the screen: on most success panels, where the game
/// screen shows it, and on the chapter screen, where it shows while its object is active.
using RectangleBanner = BannerAd<BannerKind::Rectangle>;

} // namespace Wobblewit
