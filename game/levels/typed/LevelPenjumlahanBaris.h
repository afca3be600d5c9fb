#pragma once

#include "game/levels/kit/AnswerDisplayLevel.h"

namespace Wobblewit {

/// "Penjumlahan Baris": each row of sums also adds the result of the row above it, so the
/// last row, 12 + 16, makes 49 and not 28.
class LevelPenjumlahanBaris : public AnswerDisplayLevel {
  public:
    LevelPenjumlahanBaris() : AnswerDisplayLevel("49", true) {}
};

} // namespace Wobblewit
