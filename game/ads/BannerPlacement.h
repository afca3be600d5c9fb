#pragma once

#include "platform/Platform.h"

#include <string>

namespace Wobblewit {

/// One banner of the ad network, made when its placement's object becomes active and
/// destroyed when it is deactivated. Both banner kinds (BannerAd.h) place theirs with it.
class BannerPlacement {
  public:
    BannerPlacement(platform::AdSize size, platform::AdPosition position, std::string unitId);
    BannerPlacement(const BannerPlacement&) = delete;
    BannerPlacement& operator=(const BannerPlacement&) = delete;

    /// Creates the banner (shown, as a new banner is) and requests its advert.
    void CreateAndLoad();
    /// Hides the banner, then destroys it.
    void Destroy();
    void Show();
    void Hide();
    /// The banner is made and not hidden; its advert shows once it has loaded.
    bool IsShowing() const { return handle_ != 0 && showing_; }

  private:
    platform::AdSize size_;
    platform::AdPosition position_;
    std::string unitId_;
    platform::AdHandle handle_ = 0;
    bool showing_ = false;
};

} // namespace Wobblewit
