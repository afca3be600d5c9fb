#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Pencet Back": the answer is the phone's back key (Escape on a computer), which the level
/// manager leaves to this level; the four answer buttons each cost a life, silently.
class LevelPencetBack : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void BackPressed();

    bool isWin = false;
};

} // namespace Wobblewit
