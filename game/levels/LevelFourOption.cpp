/*
 * Gives each option button that is set its number from 1 to 6, and turns a tap into a win if that
 * number equals rightAnswer, otherwise into a loss.
 */
#include "LevelFourOption.h"

#include "game/audio/AudioManager.h"

#include <array>

namespace Wobblewit {

void LevelFourOption::OnEnable() {
    const std::array<engine::Button*, 6> options{option1Btn, option2Btn, option3Btn,
                                                 option4Btn, option5Btn, option6Btn};
    // Null fields are skipped, so levels with fewer options work too.
    for (int k = 1; k <= 6; ++k)
        if (engine::Button* option = options[static_cast<std::size_t>(k - 1)])
            Bind(option->onClick().Subscribe([this, k] { Answer(k); }));
}

void LevelFourOption::Answer(int option) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("Bubble");
    if (option == rightAnswer)
        Win(false, false);
    else
        Lose();
}

} // namespace Wobblewit
