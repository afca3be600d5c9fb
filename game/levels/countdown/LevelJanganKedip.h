#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/content/Said.h"
#include "game/progression/Level.h"

#include <memory>
#include <string>
#include <string_view>

namespace Wobblewit {

/// "Jangan Kedip": a count from 14 to 0 on the wait timer, during which the sum flashes up
/// for a tenth of a second at a moment drawn anew for every count (at 6, 4 or 2). The
/// result typed on the pad wins at any moment; any other key costs a life and counts again.
class LevelJanganKedip : public Level {
  public:
    LevelJanganKedip() : LevelJanganKedip("7", false) {}

    /// The count, "14" down to "0".
    engine::Text* countTxt = nullptr;
    /// The sum; shown only while it flashes.
    engine::GameObject* questionGmb = nullptr;
    /// The sum with its result; kept hidden.
    engine::GameObject* answerGmb = nullptr;

    void Keyboard(const std::string& n) override;

  protected:
    /// `countsWithoutLives`: a wrong key counts again even when it took the last life.
    LevelJanganKedip(std::string acceptedKey, bool countsWithoutLives);
    void OnEnable() override;

  private:
    /// One count from 14: the moment its sum flashes, 0 at "6", 2 at "4" and 1 at "2".
    struct Run {
        int randNum = 0;
    };

    void CountCor();
    void Step(std::shared_ptr<const Run> run, int second);
    void ShowQuestion();
    engine::Sequence ShowQuestionCor();

    std::string acceptedKey_;
    bool countsWithoutLives_;
};

/// What a countdown screen says: its question, the sum that flashes and the sum solved (the
/// sums read the same in every language).
struct CountdownTexts {
    Said question;
    std::string_view sum, solved;
};

/// The screen of a countdown level: the question, the count with the sum over it, the pad.
void BuildCountdownScreen(engine::GameObject& level, LevelJanganKedip& kedip,
                          const CountdownTexts& texts);

} // namespace Wobblewit
