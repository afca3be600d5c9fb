#include "Banner.h"

namespace Wobblewit {

void Banner::OnEnable() {
    bannerView.CreateAndLoad();
}

// Hidden first, then destroyed, as the banner leaves with its object.
void Banner::OnDisable() {
    bannerView.Destroy();
}

void Banner::ShowAd() {
    bannerView.Show();
}

void Banner::HideAd() {
    bannerView.Hide();
}

} // namespace Wobblewit
