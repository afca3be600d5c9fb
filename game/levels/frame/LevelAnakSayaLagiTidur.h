#pragma once

#include "game/progression/Level.h"

namespace Wobblewit {

/// "Anak Saya Lagi Tidur": the child is asleep, so the answer is the game screen's sound
/// button. Every switch to silence while the level is shown wins, also the silence the level
/// finds when it starts.
class LevelAnakSayaLagiTidur : public Level {
  protected:
    void OnEnable() override;
};

} // namespace Wobblewit
