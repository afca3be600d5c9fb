#include "LevelDDenganA.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

void LevelDDenganA::OnEnable() {
    for (auto [option, field] : {std::pair{option1Btn, "option1Btn"},
                                 {option2Btn, "option2Btn"},
                                 {option3Btn, "option3Btn"},
                                 {option4Btn, "option4Btn"}})
        OnTap(option, field, [this] { Lose(); });
    OnTap(ABtn, "ABtn", [this] { Win(false, false); });
}

namespace {

void BuildDDenganA(engine::GameObject& level) {
    auto& dDenganA = level.AddComponent<LevelDDenganA>();
    engine::GameObject& area = LevelUi::PlayArea(level);

    // the rule, big on a card, whose "a" is the answer
    {
        engine::GameObject& card = Ui::Panel(area, "Aturan", {0, 390}, {640, 300});
        const auto letters =
            LevelUi::Sentence(card, "Rumus", {{"d"}, {"="}, {"a", true, "A"}}, 0, 200);
        dDenganA.ABtn = letters.front();
    }

    LevelUi::Question(
        area, Say({"pencet huruf yang\nsama dengan d!", "press the letter\nthat equals d!"}), 90,
        72);

    // letters that look like a d turned or mirrored, and none of them is one
    {
        const auto options = LevelUi::Options(area, {"b", "p", "q", "g"});
        dDenganA.option1Btn = options[0];
        dDenganA.option2Btn = options[1];
        dDenganA.option3Btn = options[2];
        dDenganA.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("D Dengan A", BuildDDenganA);

} // namespace Wobblewit
