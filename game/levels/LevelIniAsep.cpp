/*
 * Builds a level that asks for a name and passes the typed text to the shared answer check. The
 * builder stores the field and the button in the behaviour, and OnEnable reads them from there, so
 * both must be set before the level is switched on.
 */
#include "LevelIniAsep.h"

#include "Characters.h"
#include "LevelRegistry.h"
#include "TextAnswer.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
constexpr const char* kAnswer = "asep";
}

void LevelIniAsep::OnEnable() {
    TakeAnswer(answerTxt, enterBtn, "enterBtn", kAnswer);
}

namespace {

void BuildIniAsep(engine::GameObject& level) {
    auto& asep = level.AddComponent<LevelIniAsep>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "eh, masih kenal dia?\nsiapa namanya?");
    const TextAnswer::Screen screen = TextAnswer::Build(area, "ketik namanya di sini");
    asep.answerTxt = screen.field;
    asep.enterBtn = screen.accept;

    // the boy of level 2 with his magnifying glass, this time without his name card
    {
        Ui::WobbleEmoji(Ui::Emoji(*screen.pictures, "Anak", Characters::kAsep, {-60, 0}, 270),
                        Characters::kAsep);
        // The boy ends at x = 75 (-60 + 135), short of the glass.
        Ui::Emoji(*screen.pictures, "Kaca", "🔍", {180, 40}, 160).transform().localRotation = 20;
    }
}

} // namespace

REGISTER_LEVEL("Ini Asep", BuildIniAsep);

} // namespace Wobblewit
