/*
 * Builds a level won by typing a fixed word, and wires its answer check. The builder lays out the
 * question, text field and accept button, then stores the field and button in the component, from
 * where OnEnable passes them with the expected word to the inherited TakeAnswer.
 */
#include "LevelTulisPasswordnya.h"

#include "LevelRegistry.h"
#include "TextAnswer.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
// Also the last word of the question, so the prompt itself spells out the answer.
constexpr const char* kAnswer = "passwordnya";
}

void LevelTulisPasswordnya::OnEnable() {
    TakeAnswer(inputTxt, AcceptBtn, "AcceptBtn", kAnswer);
}

namespace {

// A locked account's card: the padlock, the user and the hidden password.
void LockedAccount(engine::GameObject& pictures) {
    engine::GameObject& card = Ui::Panel(pictures, "Akun", {0, 0}, {620, 300});
    Ui::Emoji(card, "Gembok", "🔐", {-200, 0}, 150);
    // Both labels share this style, x and width, so left alignment starts them at the same edge.
    Ui::LabelStyle style;
    style.fontSize = 56;
    style.alignment = engine::TextAlign::Left;
    Ui::Label(card, "Nama", "user: asep", {90, 60}, {380, 80}, style);
    Ui::Label(card, "Sandi", "password: ••••••", {90, -50}, {380, 80}, style);
}

void BuildTulisPasswordnya(engine::GameObject& level) {
    auto& password = level.AddComponent<LevelTulisPasswordnya>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "akunnya kekunci!\ntulis passwordnya");
    const TextAnswer::Screen screen = TextAnswer::Build(area, "ketik di sini");
    password.inputTxt = screen.field;
    password.AcceptBtn = screen.accept;

    // the account that asks for it
    LockedAccount(*screen.pictures);
}

} // namespace

REGISTER_LEVEL("Tulis Passwordnya", BuildTulisPasswordnya);

} // namespace Wobblewit
