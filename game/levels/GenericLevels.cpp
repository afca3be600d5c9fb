// The levels that have no class of their own: each is a question with pictures, answered by
// one of its options (`LevelFourOption`) or passed by going on (`LevelSkip`). The table below
// is the list of these puzzles; their hints are in the hint table.

#include "GenericLevelPictures.h"
#include "LevelFourOption.h"
#include "LevelRegistry.h"
#include "LevelSkip.h"
#include "game/scenes/LevelFactory.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit {

namespace {

namespace Draw = GenericPictures;

// One row of the table. The views point at string literals, so the whole table can be a
// compile-time constant; text is copied into a std::string only when a row is registered or built.
struct GenericPuzzle {
    // The registry key. A name that is not playable in the catalogue is refused by Add, and its
    // row then gives no level.
    std::string_view name;
    std::string_view question;
    GenericPictures::Draw pictures;
    /// Four to six labels, or none for a level passed with its accept button.
    std::array<std::string_view, 6> options;
    /// The number (1-based) of the right option; 0 for a level passed by going on.
    int rightAnswer;
    // The accept button's label, read only when rightAnswer is 0.
    std::string_view accept = {};
    /// Options that name colours are all drawn in one colour, so that none contradicts its word.
    bool oneColour = false;
};

// Shared by the two rows that ask for a ranger by colour. Their rightAnswer counts along this
// list, 3 for "hijau" and 4 for "kuning", so reordering it means changing those rows too.
constexpr std::array<std::string_view, 6> kRangerColours{"merah",  "biru", "hijau",
                                                         "kuning", "pink", "gak ada"};

// clang-format off
constexpr std::array<GenericPuzzle, 17> kPuzzles{{
    {"Asep Cari Masalah", "asep hobinya cari masalah.\nmasalahnya asep ada di mana?", Draw::Asep,
     {"di sekolah", "di kaca 🪞", "di rumah", "di warung"}, 2},
    {"Jumlah Mata", "ada berapa mata\ndi gambar ini?", Draw::EyesAndDie,
     {"2", "3", "4", "5"}, 4},
    {"Berapa Pisang", "monyet punya 5 pisang,\ndimakan 2. berapa pisang\nyang dimakan monyet?",
     Draw::MonkeyBananas, {"3", "2", "5", "7"}, 2},
    {"Berapa Kentut", "inget keny di level 10?\npas dikasih 10 pisang,\nkeny kentut berapa kali?",
     Draw::KenyFarts, {"10", "4", "6", "0"}, 3},
    {"Ingat Kode Rahasia", "ini kode rahasia.\ninget baik-baik ya,\nnanti ditanyain!",
     Draw::SecretCode, {}, 0, "udah inget"},
    {"Level Berapa", "sekarang kamu lagi\ndi level berapa?", Draw::WhichLevel,
     {"12", "13", "14", "15"}, 3},
    {"Urutan Ranger", "ini urutan ranger\ndari kiri ke kanan.\ninget baik-baik ya!",
     Draw::RangerLineUp, {}, 0, "udah hafal"},
    {"Rangger Terbang", "ranger mana\nyang lagi terbang?", Draw::RangerFlying, kRangerColours, 3,
     {}, true},
    {"Rangger Garuk", "ranger mana\nyang lagi garuk-garuk?", Draw::RangerScratching,
     kRangerColours, 4, {}, true},
    {"Rangger Cewek", "ranger cewek\nada berapa?", Draw::RangerFaces, {"1", "2", "3", "0"}, 2},
    {"Perasaan Amir", "amir punya 10 apel,\ndimakan joko 7.\ngimana perasaan amir?",
     Draw::AmirApples, {"3", "sedih", "seneng", "kenyang"}, 2},
    {"Singa Kondangan", "raja singa bikin kondangan,\nsatu hewan gak dateng.\nsiapa dia?",
     Draw::LionParty, {"🦒 jerapah", "🐊 buaya", "🐒 monyet", "🐘 gajah"}, 4},
    {"Nama Developer", "game ini dibikin dua orang.\nyang satu lagi namanya siapa?",
     Draw::Developers, {"brindle", "gorvish", "quell dunmere", "asep"}, 3},
    {"Sungai Buaya", "kamu mau nyebrang sungai\nyang penuh buaya.\ngimana caranya?",
     Draw::CrocodileRiver, {"naik perahu", "renang aja", "lompat", "muter jauh"}, 2},
    {"Berat Batu Kapas", "mana yang lebih berat?\n1 kg batu atau 1 kg kapas?",
     Draw::RockAndCotton, {"batu", "kapas", "sama aja", "gak tau"}, 3},
    {"Dia Basah", "makin dia ngeringin,\nmakin basah dia.\nsiapa dia?", Draw::WetOne,
     {"handuk", "matahari", "kipas angin", "hair dryer"}, 1},
    {"Ada Tikus", "ada berapa tikus\ndi gambar ini?", Draw::MiceAndMouse,
     {"1", "2", "3", "4"}, 3},
}};
// clang-format on

constexpr float kQuestionFontSize = 64;
constexpr engine::Color kOneColour = Art::Palette::Purple;

// Drops the empty places of the six. Filled labels must come first in a row: with {"a", "", "b",
// "c"} the third button would be "c", and a rightAnswer of 3 would no longer mean "b".
std::vector<std::string> OptionLabels(const GenericPuzzle& puzzle) {
    std::vector<std::string> labels;
    for (std::string_view option : puzzle.options)
        if (!option.empty()) labels.emplace_back(option);
    return labels;
}

// The accept button is made before the pictures because their area is measured from it.
void BuildSkip(engine::GameObject& level, engine::GameObject& area, const GenericPuzzle& puzzle) {
    engine::Button& accept = LevelUi::AcceptButton(area, std::string(puzzle.accept));
    // The level is still inactive here, so the button is in place before LevelSkip::OnEnable uses
    // it without a null check.
    level.AddComponent<LevelSkip>().acceptBtn = &accept;
    // Centre plus half the height is the button's top edge, where the picture area ends: a centre
    // at -600 and a height of 160 give -520.
    const engine::Transform& t = accept.transform();
    puzzle.pictures(LevelUi::PictureArea(area, t.AnchoredPosition().y + t.sizeDelta.y / 2));
}

// The order of the labels is kept from the row to the buttons to the numbered fields, which is
// what lets rightAnswer pick the right one.
void BuildOptions(engine::GameObject& level, engine::GameObject& area,
                  const GenericPuzzle& puzzle) {
    const std::vector<std::string> labels = OptionLabels(puzzle);
    // The number of labels decides how much height the buttons take, and so where the pictures
    // must stop.
    const int count = static_cast<int>(labels.size());
    puzzle.pictures(LevelUi::PictureArea(area, LevelUi::OptionsTop(count)));

    auto& choice = level.AddComponent<LevelFourOption>();
    const std::vector<engine::Button*> buttons = LevelUi::Options(area, labels);
    // Addresses of the fields in number order, so button i lands in option i + 1. Six entries are
    // enough, since a row has no more than six labels; with four, the last two fields are left
    // alone.
    engine::Button** fields[] = {&choice.option1Btn, &choice.option2Btn, &choice.option3Btn,
                                 &choice.option4Btn, &choice.option5Btn, &choice.option6Btn};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        *fields[i] = buttons[i];
        if (puzzle.oneColour) buttons[i]->GetComponent<engine::Image>()->color = kOneColour;
    }
    // Both sides count from 1: for "Berapa Pisang" the value 2 means option2Btn, labelled "2".
    choice.rightAnswer = puzzle.rightAnswer;
}

void BuildPuzzle(engine::GameObject& level, const GenericPuzzle& puzzle) {
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, std::string(puzzle.question), LevelUi::kQuestionY, kQuestionFontSize);
    // Options count from 1, so 0 is free to mark a level without a right answer.
    if (puzzle.rightAnswer == 0)
        BuildSkip(level, area, puzzle);
    else
        BuildOptions(level, area, puzzle);
}

bool RegisterPuzzles() {
    // The loop variable must stay a reference. Each builder keeps it and runs long after the loop,
    // which works because kPuzzles has static storage; a copy would be gone by then.
    for (const GenericPuzzle& puzzle : kPuzzles)
        LevelRegistry::Game().Add(std::string(puzzle.name), [&puzzle](engine::GameObject& level) {
            BuildPuzzle(level, puzzle);
        });
    // Says nothing about success: refused rows are found in the registry's problems().
    return true;
}

// Initialising this constant is what registers the puzzles, with no call from elsewhere.
[[maybe_unused]] const bool puzzlesRegistered = RegisterPuzzles();

} // namespace

} // namespace Wobblewit
