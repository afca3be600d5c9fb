#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

#include <vector>

namespace Wobblewit {

/// "Berapa E": how many letters E are in the question? The fourth option (ten) is right, and
/// the level then points at the ten letters one by one before it reports the win.
class LevelBerapaE : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;
    /// The marks of the letters E in reveal order; the reveal shows the first ten.
    std::vector<engine::GameObject*> hurufE;

  protected:
    void OnEnable() override;

  private:
    void AnswerRight();
    engine::Sequence ShowHurufCor();

    /// The right answer was given: further taps only sound.
    bool isRight = false;
};

} // namespace Wobblewit
