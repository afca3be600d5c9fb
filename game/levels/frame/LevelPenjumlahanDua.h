#pragma once

#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

class UIView;

/// "Penjumlahan Dua": every answer seems to cost a life, and after the last heart the lose
/// panel comes up. It is a joke: waiting it out passes the level with the lives the player
/// came with, without a win.
class LevelPenjumlahanDua : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;
    /// The lives the player had when the level began.
    int prevHealth = 0;
    /// The lives the level pretends are left; one less per answer.
    int tempHealth = 0;
    /// The game screen: its hearts, result cover, lose panel and joke overlay. Found through
    /// the presenter when not set, since the game screen is built after the levels.
    UIView* uiView = nullptr;

  protected:
    void OnEnable() override;

  private:
    void Answer();
    void LoseHeart(int heart);
    engine::Sequence FakeLoseCor();
    void RestoreHearts();
};

} // namespace Wobblewit
