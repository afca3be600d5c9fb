#pragma once

#include "game/levels/kit/AnswerDisplayLevel.h"

namespace Wobblewit {

/// "Jawab Sembilan": the question swears it is a trap, but 4 + 5 is simply 9.
class LevelJawabSembilan : public AnswerDisplayLevel {
  public:
    LevelJawabSembilan() : AnswerDisplayLevel("9", true) {}
};

} // namespace Wobblewit
