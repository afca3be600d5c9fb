/*
 * Lays out a level that warns of a trick and then asks for a plain sum, 4 + 5. The builder adds
 * the level component, then places the question, the card with the sum, the answer display, the
 * number pad and the enter key in the play area.
 */
#include "LevelJawabSembilan.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

void BuildJawabSembilan(engine::GameObject& level) {
    auto& jawab = level.AddComponent<LevelJawabSembilan>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"awas, ini soal jebakan!\npikir baik-baik ya",
                                 "careful, it's a trick question!\nthink real hard"}));

    // the sum, on a card
    {
        engine::GameObject& card = Ui::Panel(area, "Soal", {0, 262}, {620, 200});
        Ui::Label(card, "Isi", "4 + 5 = ?", {0, 0}, {580, 180}, {130});
    }

    // the answer box and the pad
    {
        // The component keeps pointers to the display and the enter key; the pad's own result is
        // not stored.
        jawab.answerInp = &PadUi::AnswerDisplay(area);
        PadUi::NumberPad(area, true);
        jawab.enterBtn = &PadUi::EnterKey(area);
    }
}

} // namespace

REGISTER_LEVEL("Jawab Sembilan", BuildJawabSembilan);

} // namespace Wobblewit
