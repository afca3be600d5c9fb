#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"

#include <array>
#include <string>
#include <vector>

namespace Wobblewit {

class Level;

/// The on-screen number pad: digit keys 1 to 9 in a 3 x 3 grid of fixed slots that a level can
/// shuffle, plus a 0 key and a backspace key that never move and can be left out. Taps go to
/// the nearest enclosing level's keyboard entry as the key's digit or "backspace".
class KeyboardNumber : public engine::Behaviour {
  public:
    engine::Button* btn1 = nullptr;
    engine::Button* btn2 = nullptr;
    engine::Button* btn3 = nullptr;
    engine::Button* btn4 = nullptr;
    engine::Button* btn5 = nullptr;
    engine::Button* btn6 = nullptr;
    engine::Button* btn7 = nullptr;
    engine::Button* btn8 = nullptr;
    engine::Button* btn9 = nullptr;
    engine::Button* btn0 = nullptr;
    engine::Button* backspace = nullptr;
    /// Whether the 0 key and the backspace key are offered.
    bool showBottom = true;

    /// Shuffles the nine digit keys among the nine slots and moves them at once.
    void RandomNumber();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CheckRandomNumber(int randNum) const;
    void Positioning();
    std::array<engine::Button*, 9> DigitKeys() const;
    void Listen(engine::Button* key, std::string sends);

    Level* parentLevel = nullptr;
    /// Entry k-1 is the slot (1 to 9) in which key k stands.
    std::array<int, 9> orderNumber{1, 2, 3, 4, 5, 6, 7, 8, 9};
    /// Row s-1 is the anchored position of slot s: a phone keypad, top row a little higher.
    std::array<std::array<float, 2>, 9> numberPos{{
        {-450, 700},
        {0, 700},
        {450, 700},
        {-450, 225},
        {0, 225},
        {450, 225},
        {-450, -225},
        {0, -225},
        {450, -225},
    }};
    std::vector<base::Subscription> keyClicks_;
};

} // namespace Wobblewit
