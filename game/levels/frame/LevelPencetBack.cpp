#include "LevelPencetBack.h"

#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

namespace Wobblewit {

void LevelPencetBack::OnEnable() {
    isWin = false;
    for (auto [decoy, field] : {std::pair{option1Btn, "option1Btn"},
                                {option2Btn, "option2Btn"},
                                {option3Btn, "option3Btn"},
                                {option4Btn, "option4Btn"}})
        OnSilentTap(decoy, field, [this] { Lose(); });
}

void LevelPencetBack::Update() {
    if (!isWin && engine::Input::backPressed()) BackPressed();
}

// An open pause panel takes the press for itself, an open hint panel swallows it, and once
// the last life is gone the lose panel stays the answer.
void LevelPencetBack::BackPressed() {
    UIPresenters* presenters = UIPresenters::Instance();
    if (presenters && presenters->pauseState.Value()) {
        presenters->pauseState.SetValue(false);
        return;
    }
    if (presenters && presenters->bantuanState.Value()) return;
    if (LevelManager* levels = LevelManager::Instance(); levels && levels->health <= 0) return;
    isWin = true;
    Win(false, false);
}

namespace {

void BuildPencetBack(engine::GameObject& level) {
    auto& back = level.AddComponent<LevelPencetBack>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"pencet tombol back!", "press the back button!"}));

    // an arrow pointing back, over the buttons that all look like the answer
    {
        engine::GameObject& picture = LevelUi::PictureArea(area);
        Ui::WobbleEmoji(Ui::Emoji(picture, "Panah", "🔙", {0, 0}, 300), "🔙");
    }

    // four buttons that all say back
    {
        const auto options =
            LevelUi::Options(area, {Say({"back", "back"}), Say({"⬅️ balik", "⬅️ go back"}),
                                    Say({"kembali", "return"}), Say({"mundur", "reverse"})});
        back.option1Btn = options[0];
        back.option2Btn = options[1];
        back.option3Btn = options[2];
        back.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("Pencet Back", BuildPencetBack);

} // namespace Wobblewit
