#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// The generic multiple-choice level: four to six option buttons, one of them right. The
/// scene attaches it to the levels that have no class of their own and sets `rightAnswer`.
class LevelFourOption : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;
    /// Only on levels with five or six options.
    engine::Button* option5Btn = nullptr;
    engine::Button* option6Btn = nullptr;
    /// The number (1 to 6) of the right option: `option1Btn` is 1, whatever it shows.
    int rightAnswer = 0;

  protected:
    void OnEnable() override;

  private:
    void Answer(int option);
};

} // namespace Wobblewit
