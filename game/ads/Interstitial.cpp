/*
 * Start creates the advert and requests it; Show displays it, raises isLoadingAd and starts a
 * sequence that waits, requests the next one and lowers the flag. Until then further Show calls do
 * nothing.
 */
#include "Interstitial.h"

#include "AdService.h"

namespace Wobblewit {

void Interstitial::Start() {
    platform::AdNetwork* network = AdService::Network();
    if (!network) return;
    interstitial = network->CreateInterstitial(AdSettings::interstitialUnitId);
    Load();
}

void Interstitial::OnDestroy() {
    // The handle is still 0 when Start found no network, and then there is nothing to destroy.
    if (platform::AdNetwork* network = AdService::Network(); network && interstitial != 0)
        network->DestroyInterstitial(interstitial);
    interstitial = 0;
}

// A failed load is not watched: Show finds nothing loaded, and the next request waits for
// the next show.
void Interstitial::Show() {
    platform::AdNetwork* network = AdService::Network();
    if (!network || !network->IsInterstitialLoaded(interstitial) || isLoadingAd) return;
    network->ShowInterstitial(interstitial);
    isLoadingAd = true;
    StartSequence(ReloadCor());
}

engine::Sequence Interstitial::ReloadCor() {
    co_await engine::Seconds(kReloadDelay);
    Load();
    isLoadingAd = false;
}

void Interstitial::Load() {
    if (platform::AdNetwork* network = AdService::Network(); network && interstitial != 0)
        network->LoadInterstitial(interstitial, AdService::BuildRequest());
}

} // namespace Wobblewit
