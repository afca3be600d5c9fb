#include "RectangleBanner.h"

namespace Wobblewit {

void RectangleBanner::OnEnable() {
    bannerView.CreateAndLoad();
}

// Hidden first, then destroyed, as the banner leaves with its object.
void RectangleBanner::OnDisable() {
    bannerView.Destroy();
}

void RectangleBanner::ShowAd() {
    bannerView.Show();
}

void RectangleBanner::HideAd() {
    bannerView.Hide();
}

} // namespace Wobblewit
