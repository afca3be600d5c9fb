#pragma once

// The simulated network's adverts as the player sees them: flat, plainly labelled "Iklan"
// (advert) and unlike the game's own hand-drawn look.

#include "platform/Platform.h"

namespace platform::ads {

void PaintBanner(Renderer& renderer, base::Rect area, AdSize size);
void PaintInterstitial(Renderer& renderer, base::Vec2 screen, bool closeShown);
void PaintRewardedVideo(Renderer& renderer, base::Vec2 screen, double secondsLeft, double length);

} // namespace platform::ads
