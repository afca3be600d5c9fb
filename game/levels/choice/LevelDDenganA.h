#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "D Dengan A": press the letter that equals d. The four options only look like a d; the
/// right answer is the "a" of the question's own "d = a".
class LevelDDenganA : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;
    /// The letter "a" in the question.
    engine::Button* ABtn = nullptr;

  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
