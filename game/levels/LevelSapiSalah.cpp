/*
 * Sets up a typed-answer level: the builder lays out the question, the input field and the
 * pictures and stores the field and its accept button in the component, which on activation passes
 * both to TakeAnswer with the expected word.
 */
#include "LevelSapiSalah.h"

#include "LevelRegistry.h"
#include "TextAnswer.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
constexpr const char* kAnswer = "cowok";
}

void LevelSapiSalah::OnEnable() {
    TakeAnswer(inputTxt, AcceptBtn, "AcceptBtn", kAnswer);
}

namespace {

void BuildSapiSalah(engine::GameObject& level) {
    auto& sapi = level.AddComponent<LevelSapiSalah>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "sapi ini lagi dandan cantik.\ndia cewek atau cowok?");
    const TextAnswer::Screen screen = TextAnswer::Build(area, "ketik jawabannya");
    sapi.inputTxt = screen.field;
    sapi.AcceptBtn = screen.accept;

    // the bull with its horns, a ribbon on its head and lipstick at hand
    {
        Ui::WobbleEmoji(Ui::Emoji(*screen.pictures, "Sapi", "🐂", {0, -15}, 280), "🐂");
        // The bull reaches up to -15 + 140 = 125, so a ribbon centred at 110 overlaps its head.
        Ui::Emoji(*screen.pictures, "Pita", "🎀", {-20, 110}, 105).transform().localRotation = -15;
        Ui::Emoji(*screen.pictures, "Lipstik", "💄", {220, -60}, 110);
    }
}

} // namespace

REGISTER_LEVEL("Sapi Salah", BuildSapiSalah);

} // namespace Wobblewit
