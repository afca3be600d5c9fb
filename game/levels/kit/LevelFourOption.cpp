/*
 * Each wired button gets a tap handler carrying its own number, and a tap wins only when that
 * number equals rightAnswer.
 */
#include "LevelFourOption.h"

#include "engine/Engine.h"

#include <array>
#include <string>

namespace Wobblewit {

void LevelFourOption::OnEnable() {
    const std::array<engine::Button*, 6> options{option1Btn, option2Btn, option3Btn,
                                                 option4Btn, option5Btn, option6Btn};
    // Null slots are skipped, so a level with four options can leave 5 and 6 unset.
    for (int k = 1; k <= 6; ++k)
        if (engine::Button* option = options[static_cast<std::size_t>(k - 1)])
            OnTap(option, "option" + std::to_string(k) + "Btn", [this, k] { Answer(k); });
    // The range test comes first: the default rightAnswer of 0 would otherwise become index -1, a
    // huge std::size_t outside the array.
    const bool rightIsWired = rightAnswer >= 1 && rightAnswer <= 6 &&
                              options[static_cast<std::size_t>(rightAnswer - 1)] != nullptr;
    if (!rightIsWired)
        engine::Debug::Log("LevelFourOption: " + gameObject().Path() + " has no option " +
                           std::to_string(rightAnswer) + "; every answer loses");
}

void LevelFourOption::Answer(int option) {
    if (option == rightAnswer)
        Win(false, false);
    else
        Lose();
}

} // namespace Wobblewit
