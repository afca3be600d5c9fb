#include "Banner.h"

namespace Wobblewit {

void Banner::ShowAd() {
    showing_ = true;
}
void Banner::HideAd() {
    showing_ = false;
}

} // namespace Wobblewit
