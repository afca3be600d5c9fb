#include "LevelSkip.h"

namespace Wobblewit {

// The next level is switched on inside this tap, so nothing may follow the win.
void LevelSkip::OnEnable() {
    OnTap(acceptBtn, "acceptBtn", [this] { Win(false, true); });
}

} // namespace Wobblewit
