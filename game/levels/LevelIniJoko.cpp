/*
 * Builds a level that asks for a name, typed into a field and checked against one fixed answer.
 * The builder fills in the behaviour's two pointers while the level is inactive; OnEnable then
 * hands them to the shared check.
 */
#include "LevelIniJoko.h"

#include "Characters.h"
#include "LevelRegistry.h"
#include "TextAnswer.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
constexpr const char* kAnswer = "joko";
}

void LevelIniJoko::OnEnable() {
    TakeAnswer(inputTxt, AcceptBtn, "AcceptBtn", kAnswer, TapSound::None);
}

namespace {

void BuildIniJoko(engine::GameObject& level) {
    auto& joko = level.AddComponent<LevelIniJoko>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "kalo yang ini masih inget?\nsiapa namanya?");
    const TextAnswer::Screen screen = TextAnswer::Build(area, "ketik namanya di sini");
    joko.inputTxt = screen.field;
    joko.AcceptBtn = screen.accept;

    // Amir's friend, drawn as in the story of the apples, with a question mark for a name
    {
        Ui::WobbleEmoji(Ui::Emoji(*screen.pictures, "Teman", Characters::kJoko, {-40, 0}, 270),
                        Characters::kJoko);
        // The face ends at x = 95 (-40 + 135) and the mark starts near 125 (190 - 65), so they
        // stay apart.
        Ui::Emoji(*screen.pictures, "Tanya", "❓", {190, 85}, 130).transform().localRotation = 15;
    }
}

} // namespace

REGISTER_LEVEL("Ini Joko", BuildIniJoko);

} // namespace Wobblewit
