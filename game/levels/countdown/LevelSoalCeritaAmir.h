#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/progression/Level.h"

#include <cstddef>

namespace Wobblewit {

/// "Soal Cerita Amir": a story sum about Amir and his friend Joko, four answers and a ten-second
/// clock. Every answer is wrong; the level is won by answering nothing until the clock has run
/// out. The clock ticks on the game's wait timer, so the pause and hint panels hold it.
class LevelSoalCeritaAmir : public Level {
  public:
    engine::Button* option1Btn = nullptr;
    engine::Button* option2Btn = nullptr;
    engine::Button* option3Btn = nullptr;
    engine::Button* option4Btn = nullptr;
    engine::Text* timeTxt = nullptr;

  protected:
    void OnEnable() override;

  private:
    /// Starts the clock at "00:10".
    void TimeCor();
    /// Shows step `step` of the clock and waits for the next; past the last step, wins.
    void Tick(std::size_t step);
    void AnswerWrong();
};

} // namespace Wobblewit
