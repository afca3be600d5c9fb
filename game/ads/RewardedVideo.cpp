#include "RewardedVideo.h"

namespace Wobblewit {

void RewardedVideo::Show() {
    if (!loaded) return;
    loaded = false;
    ++shows_;
}

void RewardedVideo::Reload() {}

} // namespace Wobblewit
