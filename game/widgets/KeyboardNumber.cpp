#include "KeyboardNumber.h"

#include "ParentLevel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Wobblewit {

// Every activation starts from keypad order, undoing an earlier shuffle.
void KeyboardNumber::OnEnable() {
    orderNumber = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Positioning();
    parentLevel = FindParentLevel(*this, "KeyboardNumber");
    const auto digits = DigitKeys();
    for (size_t key = 0; key < digits.size(); ++key)
        Listen(digits[key], std::to_string(key + 1));
    if (showBottom) {
        Listen(btn0, "0");
        Listen(backspace, "backspace");
        return;
    }
    if (btn0) btn0->gameObject().SetActive(false);
    if (backspace) backspace->gameObject().SetActive(false);
}

// Ending the clicks here, not only on deactivation, keeps a re-enabled pad from delivering
// each tap twice.
void KeyboardNumber::OnDisable() {
    for (auto& click : keyClicks_)
        click.Unsubscribe();
    keyClicks_.clear();
}

void KeyboardNumber::Listen(engine::Button* key, std::string sends) {
    if (!key) return;
    keyClicks_.push_back(key->onClick().Subscribe([this, sends = std::move(sends)] {
        if (parentLevel) parentLevel->Keyboard(sends);
    }));
}

// A draw that hits a slot already taken is simply drawn again, which keeps every
// arrangement equally likely.
void KeyboardNumber::RandomNumber() {
    orderNumber.fill(0);
    for (int& slot : orderNumber) {
        int randNum = engine::Random::Range(1, 10);
        while (CheckRandomNumber(randNum))
            randNum = engine::Random::Range(1, 10);
        slot = randNum;
    }
    Positioning();
}

bool KeyboardNumber::CheckRandomNumber(int randNum) const {
    return std::find(orderNumber.begin(), orderNumber.end(), randNum) != orderNumber.end();
}

void KeyboardNumber::Positioning() {
    const auto digits = DigitKeys();
    for (size_t key = 0; key < digits.size(); ++key) {
        if (!digits[key]) continue;
        const auto& slot = numberPos[static_cast<size_t>(orderNumber[key] - 1)];
        digits[key]->transform().SetAnchoredPosition({slot[0], slot[1]});
    }
}

std::array<engine::Button*, 9> KeyboardNumber::DigitKeys() const {
    return {btn1, btn2, btn3, btn4, btn5, btn6, btn7, btn8, btn9};
}

} // namespace Wobblewit
