#pragma once

#include "BannerAd.h"

namespace Wobblewit {

/// The standard banner at the bottom of the game screen. It lives while its object is
/// active; the game screen shows and hides it.
using Banner = BannerAd<BannerKind::Bottom>;

} // namespace Wobblewit
