#include "Interstitial.h"

namespace Wobblewit {

void Interstitial::Show() {}

} // namespace Wobblewit
