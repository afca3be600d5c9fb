/*
 * A nonzero handle_ marks a live banner and guards each call: without one, or without a network,
 * showing and hiding do nothing. CreateAndLoad must come first, and Destroy makes it possible
 * again.
 */
#include "BannerPlacement.h"

#include "AdService.h"

namespace Wobblewit {

BannerPlacement::BannerPlacement(platform::AdSize size, platform::AdPosition position,
                                 std::string unitId)
    : size_(size), position_(position), unitId_(std::move(unitId)) {}

void BannerPlacement::CreateAndLoad() {
    platform::AdNetwork* network = AdService::Network();
    // A second create while a banner lives is ignored, as it would overwrite the only handle to
    // the first.
    if (!network || handle_ != 0) return;
    handle_ = network->CreateBanner(unitId_, size_, position_);
    showing_ = true;
    network->LoadBanner(handle_, AdService::BuildRequest());
}

void BannerPlacement::Destroy() {
    platform::AdNetwork* network = AdService::Network();
    if (network && handle_ != 0) {
        network->HideBanner(handle_);
        network->DestroyBanner(handle_);
    }
    // Cleared even without a network, so a later CreateAndLoad starts afresh.
    handle_ = 0;
    showing_ = false;
}

void BannerPlacement::Show() {
    platform::AdNetwork* network = AdService::Network();
    if (!network || handle_ == 0) return;
    network->ShowBanner(handle_);
    showing_ = true;
}

void BannerPlacement::Hide() {
    platform::AdNetwork* network = AdService::Network();
    if (!network || handle_ == 0) return;
    network->HideBanner(handle_);
    showing_ = false;
}

} // namespace Wobblewit
