/*
 * Lays out a sum puzzle as a question, a card of four rows, an answer box and a number pad, then
 * gives the level component the box and the enter key.
 */
#include "LevelPenjumlahanBaris.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"
#include "game/progression/Say.h"

#include <array>
#include <string_view>

namespace Wobblewit {

namespace {

// Row by row: 3, then 3 + 4 + 3, then 5 + 6 + 10, then 12 + 16 + 21.
constexpr std::array<std::string_view, 4> kRows{"1 + 2 = 3", "3 + 4 = 10", "5 + 6 = 21",
                                                "12 + 16 = ?"};
constexpr float kRowStep = 70;
constexpr float kRowsY = 296;

void BuildPenjumlahanBaris(engine::GameObject& level) {
    auto& baris = level.AddComponent<LevelPenjumlahanBaris>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area,
                      Say({"ikutin polanya!\nbaris terakhir berapa?",
                           "follow the pattern!\nwhat's the last row?"}),
                      556);

    // the rows of sums, on a card
    {
        // The outer row labels reach 105 + 38 = 143 from the card's centre, just inside its half
        // height of 152.
        engine::GameObject& card = Ui::Panel(area, "Soal", {0, kRowsY}, {600, 304});
        const Ui::LabelStyle row{68, Art::Palette::Ink, Art::BoldFont()};
        // Four rows have three gaps, and half of them lie above the centre: 1.5 * 70 = 105, so the
        // rows sit at 105, 35, -35 and -105.
        float y = 1.5f * kRowStep;
        int n = 0;
        for (std::string_view text : kRows) {
            Ui::Label(card, "Baris" + std::to_string(++n), std::string(text), {0, y}, {560, 76},
                      row);
            y -= kRowStep;
        }
    }

    // the answer box and the pad
    {
        baris.answerInp = &PadUi::AnswerDisplay(area);
        PadUi::NumberPad(area, true);
        baris.enterBtn = &PadUi::EnterKey(area);
    }
}

} // namespace

REGISTER_LEVEL("Penjumlahan Baris", BuildPenjumlahanBaris);

} // namespace Wobblewit
