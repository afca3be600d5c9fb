// The levels that have no class of their own: each is a question with pictures, answered by
// one of its options (`LevelFourOption`) or passed by going on (`LevelSkip`). The table below
// is the list of these puzzles; their hints are in the hint table.

#include "GenericLevelPictures.h"
#include "LevelSkip.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/LevelFourOption.h"
#include "game/progression/LevelCatalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit {

namespace {

namespace Draw = GenericPictures;

struct GenericPuzzle {
    std::string_view name;
    std::string_view question;
    GenericPictures::Draw pictures;
    /// Four to six labels, or none for a level passed with its accept button.
    std::array<std::string_view, 6> options = {};
    /// The number (1-based) of the right option; 0 for a level passed by going on.
    int rightAnswer = 0;
    /// The label of the button that passes a level without options.
    std::string_view accept = {};
    /// Options that name colours are all drawn in one colour, so that none contradicts its word.
    bool oneColour = false;
};

constexpr std::array<std::string_view, 6> kRangerColours{"merah",  "biru", "hijau",
                                                         "kuning", "pink", "gak ada"};

constexpr GenericPuzzle kPuzzles[] = {
    {.name = "Asep Cari Masalah",
     .question = "asep hobinya cari masalah.\nmasalahnya asep ada di mana?",
     .pictures = Draw::Asep,
     .options = {"di sekolah", "di kaca 🪞", "di rumah", "di warung"},
     .rightAnswer = 2},
    {.name = "Jumlah Mata",
     .question = "ada berapa mata\ndi gambar ini?",
     .pictures = Draw::EyesAndDie,
     .options = {"2", "3", "4", "5"},
     .rightAnswer = 4},
    {.name = "Berapa Pisang",
     .question = "monyet punya 5 pisang,\ndimakan 2. berapa pisang\nyang dimakan monyet?",
     .pictures = Draw::MonkeyBananas,
     .options = {"3", "2", "5", "7"},
     .rightAnswer = 2},
    {.name = "Berapa Kentut",
     .question = "inget keny di level 10?\npas dikasih 10 pisang,\nkeny kentut berapa kali?",
     .pictures = Draw::KenyFarts,
     .options = {"10", "4", "6", "0"},
     .rightAnswer = 3},
    {.name = "Ingat Kode Rahasia",
     .question = "ini kode rahasia.\ninget baik-baik ya,\nnanti ditanyain!",
     .pictures = Draw::SecretCode,
     .accept = "udah inget"},
    {.name = "Level Berapa",
     .question = "sekarang kamu lagi\ndi level berapa?",
     .pictures = Draw::WhichLevel,
     .options = {"12", "13", "14", "15"},
     .rightAnswer = 3},
    {.name = "Urutan Ranger",
     .question = "ini urutan ranger\ndari kiri ke kanan.\ninget baik-baik ya!",
     .pictures = Draw::RangerLineUp,
     .accept = "udah hafal"},
    {.name = "Rangger Terbang",
     .question = "ranger mana\nyang lagi terbang?",
     .pictures = Draw::RangerFlying,
     .options = kRangerColours,
     .rightAnswer = 3,
     .oneColour = true},
    {.name = "Rangger Garuk",
     .question = "ranger mana\nyang lagi garuk-garuk?",
     .pictures = Draw::RangerScratching,
     .options = kRangerColours,
     .rightAnswer = 4,
     .oneColour = true},
    {.name = "Rangger Cewek",
     .question = "ranger cewek\nada berapa?",
     .pictures = Draw::RangerFaces,
     .options = {"1", "2", "3", "0"},
     .rightAnswer = 2},
    {.name = "Perasaan Amir",
     .question = "amir punya 10 apel,\ndimakan joko 7.\ngimana perasaan amir?",
     .pictures = Draw::AmirApples,
     .options = {"3", "sedih", "seneng", "kenyang"},
     .rightAnswer = 2},
    {.name = "Singa Kondangan",
     .question = "raja singa bikin kondangan,\nsatu hewan gak dateng.\nsiapa dia?",
     .pictures = Draw::LionParty,
     .options = {"🦒 jerapah", "🐊 buaya", "🐒 monyet", "🐘 gajah"},
     .rightAnswer = 4},
    {.name = "Nama Developer",
     .question = "game ini dibikin dua orang.\nyang satu lagi namanya siapa?",
     .pictures = Draw::Developers,
     .options = {"brindle", "gorvish", "quell dunmere", "asep"},
     .rightAnswer = 3},
    {.name = "Sungai Buaya",
     .question = "kamu mau nyebrang sungai\nyang penuh buaya.\ngimana caranya?",
     .pictures = Draw::CrocodileRiver,
     .options = {"naik perahu", "renang aja", "lompat", "muter jauh"},
     .rightAnswer = 2},
    {.name = "Berat Batu Kapas",
     .question = "mana yang lebih berat?\n1 kg batu atau 1 kg kapas?",
     .pictures = Draw::RockAndCotton,
     .options = {"batu", "kapas", "sama aja", "gak tau"},
     .rightAnswer = 3},
    {.name = "Dia Basah",
     .question = "makin dia ngeringin,\nmakin basah dia.\nsiapa dia?",
     .pictures = Draw::WetOne,
     .options = {"handuk", "matahari", "kipas angin", "hair dryer"},
     .rightAnswer = 1},
    {.name = "Ada Tikus",
     .question = "ada berapa tikus\ndi gambar ini?",
     .pictures = Draw::MiceAndMouse,
     .options = {"1", "2", "3", "4"},
     .rightAnswer = 3},
};

// A puzzle answered by an option names a labelled one; one passed by going on has its button.
constexpr bool IsAnswerable(const GenericPuzzle& puzzle) {
    if (puzzle.rightAnswer == 0) return !puzzle.accept.empty();
    return puzzle.rightAnswer >= 1 && puzzle.rightAnswer <= 6 &&
           !puzzle.options[static_cast<std::size_t>(puzzle.rightAnswer - 1)].empty();
}

static_assert(EveryRow(kPuzzles, [](const GenericPuzzle& p) { return MentionsHold(p.question); }),
              "a puzzle's question names a \"level N\" that is not the level listed in "
              "kLevelMentions");
static_assert(EveryRow(kPuzzles, IsAnswerable), "every generic puzzle can be answered");

constexpr float kQuestionFontSize = 64;
constexpr base::Color kOneColour = Art::Palette::Purple;

std::vector<std::string> OptionLabels(const GenericPuzzle& puzzle) {
    std::vector<std::string> labels;
    for (std::string_view option : puzzle.options)
        if (!option.empty()) labels.emplace_back(option);
    return labels;
}

void BuildSkip(engine::GameObject& level, engine::GameObject& area, const GenericPuzzle& puzzle) {
    engine::Button& accept = LevelUi::AcceptButton(area, std::string(puzzle.accept));
    level.AddComponent<LevelSkip>().acceptBtn = &accept;
    const engine::Transform& t = accept.transform();
    puzzle.pictures(LevelUi::PictureArea(area, t.AnchoredPosition().y + t.sizeDelta.y / 2));
}

void BuildOptions(engine::GameObject& level, engine::GameObject& area,
                  const GenericPuzzle& puzzle) {
    const std::vector<std::string> labels = OptionLabels(puzzle);
    const int count = static_cast<int>(labels.size());
    puzzle.pictures(LevelUi::PictureArea(area, LevelUi::OptionsTop(count)));

    auto& choice = level.AddComponent<LevelFourOption>();
    const std::vector<engine::Button*> buttons = LevelUi::Options(area, labels);
    engine::Button** fields[] = {&choice.option1Btn, &choice.option2Btn, &choice.option3Btn,
                                 &choice.option4Btn, &choice.option5Btn, &choice.option6Btn};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        *fields[i] = buttons[i];
        if (puzzle.oneColour) buttons[i]->GetComponent<engine::Image>()->color = kOneColour;
    }
    choice.rightAnswer = puzzle.rightAnswer;
}

void BuildPuzzle(engine::GameObject& level, const GenericPuzzle& puzzle) {
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, std::string(puzzle.question), LevelUi::kQuestionY, kQuestionFontSize);
    if (puzzle.rightAnswer == 0)
        BuildSkip(level, area, puzzle);
    else
        BuildOptions(level, area, puzzle);
}

} // namespace

REGISTER_LEVEL_TABLE(kPuzzles, BuildPuzzle);

} // namespace Wobblewit
