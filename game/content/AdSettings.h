#pragma once

// The advertising settings: the four ad unit identifiers and the one keyword every request
// carries. The identifiers are made-up test units; a release puts the real ones here.

#include <string>

namespace Wobblewit {

struct AdSettings {
    static inline const std::string keyword = "game";
    static inline const std::string bannerUnitId = "ca-app-pub-0000111122223333/1000000001";
    static inline const std::string rectangleUnitId = "ca-app-pub-0000111122223333/1000000002";
    static inline const std::string interstitialUnitId = "ca-app-pub-0000111122223333/1000000003";
    static inline const std::string rewardedVideoUnitId = "ca-app-pub-0000111122223333/1000000004";
};

} // namespace Wobblewit
