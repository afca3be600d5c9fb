#pragma once

#include "LevelJanganKedip.h"

namespace Wobblewit {

/// "Jangan Kedip 2": the countdown again with 7 + 2; a wrong key counts again even after
/// the last life.
class LevelJanganKedip2 : public LevelJanganKedip {
  public:
    LevelJanganKedip2() : LevelJanganKedip("9", true) {}
};

} // namespace Wobblewit
