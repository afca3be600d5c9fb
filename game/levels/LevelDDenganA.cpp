#include "LevelDDenganA.h"

#include "LevelRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
void PlayBubble() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx("Bubble");
}
} // namespace

void LevelDDenganA::OnEnable() {
    for (engine::Button* option : {option1Btn, option2Btn, option3Btn, option4Btn})
        Bind(option->onClick().Subscribe([this] {
            PlayBubble();
            Lose();
        }));
    Bind(ABtn->onClick().Subscribe([this] {
        PlayBubble();
        Win(false, false);
    }));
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

    LevelUi::Question(area, "pencet huruf yang\nsama dengan d!", 90, 72);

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
