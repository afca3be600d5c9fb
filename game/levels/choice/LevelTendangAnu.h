#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/progression/Level.h"

#include <array>

namespace Wobblewit {

/// "Tendang Anu": kick Bang Tigor exactly 15 times, then say done. The counter lies (it
/// shows numbers from a table, not the kicks), and the done button turns up at the 13th kick.
class LevelTendangAnu : public Level {
  public:
    /// The counter shown to the player.
    engine::Text* countTxt = nullptr;
    /// Bang Tigor, the kick target.
    engine::Button* bangTigorBtn = nullptr;
    /// The done button ("udah"), hidden until the 13th kick.
    engine::Button* udahBtn = nullptr;
    /// The flash of each kick; the level shows it for a moment.
    engine::GameObject* tendangGmb = nullptr;

  protected:
    void OnEnable() override;

  private:
    void ResetCount();
    void Kick();
    void Done();
    engine::Sequence FlashCor();

    /// What the counter shows after each kick, up to the 24th; from the 25th on it tells
    /// the truth.
    static constexpr std::array<int, 25> randomNumber{0,  1,  2,  3,  4, 5, 6, 7, 8,  7,  8,  9, 10,
                                                      16, 25, 67, 92, 4, 5, 6, 7, 13, 14, 18, 39};
    /// Kicks since the last reset.
    int realCount = 0;
    engine::SequenceId flash_;
};

} // namespace Wobblewit
