#include "RectangleBanner.h"

namespace Wobblewit {

void RectangleBanner::ShowAd() {
    showing_ = true;
}
void RectangleBanner::HideAd() {
    showing_ = false;
}

} // namespace Wobblewit
