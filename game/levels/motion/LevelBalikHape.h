#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Balik Hape": the picture is upside down, and so must the phone be. Held within about
/// 26 degrees of upside down it wins; the four answer buttons each cost a life.
class LevelBalikHape : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool isWin = false;
};

} // namespace Wobblewit
