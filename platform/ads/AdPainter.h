#pragma once

// The simulated network's adverts as the player sees them: flat, plainly labelled "Iklan"
// (advert) and unlike the game's own hand-drawn look. Each is worded in the language of the
// request that brought it ("en" English, anything else Indonesian).

#include "platform/Platform.h"

#include <string_view>

namespace platform::ads {

void PaintBanner(Renderer& renderer, base::Rect area, AdSize size, std::string_view language);
void PaintInterstitial(Renderer& renderer, base::Vec2 screen, bool closeShown,
                       std::string_view language);
void PaintRewardedVideo(Renderer& renderer, base::Vec2 screen, double secondsLeft, double length,
                        std::string_view language);

} // namespace platform::ads
