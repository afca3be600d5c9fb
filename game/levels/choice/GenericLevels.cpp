// The levels that have no class of their own: each is a question with pictures, answered by
// one of its options (`LevelFourOption`) or passed by going on (`LevelSkip`). The table below
// is the list of these puzzles; their hints are in the hint table.

#include "GenericLevelPictures.h"
#include "LevelSkip.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/ColourWords.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/LevelFourOption.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Say.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit {

namespace {

namespace Draw = GenericPictures;

// One row describes one whole level, and rightAnswer decides which of two forms it takes. From 1
// upwards the level uses options and oneColour and ignores accept; at 0 it uses accept and ignores
// options. The defaults let a row name just the fields its form needs. A label left unset is
// empty, and the code below takes an empty label to mean that there is no such button.
struct GenericPuzzle {
    std::string_view name;
    Said question;
    GenericPictures::Draw pictures;
    /// Four to six labels, or none for a level passed with its accept button.
    std::array<Said, 6> options = {};
    /// The number (1-based) of the right option; 0 for a level passed by going on.
    int rightAnswer = 0;
    /// The label of the button that passes a level without options.
    Said accept = {};
    /// Options that name colours are all drawn in one colour, so that none contradicts its word.
    bool oneColour = false;
};

// Shared by the flying and the scratching puzzle, whose rightAnswer values are positions in this
// list: 3 is green and 4 is yellow. Reordering or inserting a colour here changes the right answer
// of both levels, so their numbers have to move with it.
constexpr std::array<Said, 6> kRangerColours{ColourWords::kRed,   ColourWords::kBlue,
                                             ColourWords::kGreen, ColourWords::kYellow,
                                             ColourWords::kPink,  Said{"gak ada", "none"}};

// The English wording keeps each trick: "spot" counts a die's spots as eyes, the riddle and
// the computer's mouse work in English as they are, the names stay names.
constexpr GenericPuzzle kPuzzles[] = {
    {.name = "Asep Cari Masalah",
     .question = {"asep hobinya cari masalah.\nmasalahnya asep ada di mana?",
                  "asep's always looking\nfor trouble. so where\nis asep's trouble?"},
     .pictures = Draw::Asep,
     .options = {{{"di sekolah", "at school"},
                  {"di kaca 🪞", "in the mirror 🪞"},
                  {"di rumah", "at home"},
                  {"di warung", "at the shop"}}},
     .rightAnswer = 2},
    {.name = "Jumlah Mata",
     .question = {"ada berapa mata\ndi gambar ini?", "how many eyes\ncan you spot here?"},
     .pictures = Draw::EyesAndDie,
     .options = {{{"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}}},
     .rightAnswer = 4},
    {.name = "Berapa Pisang",
     .question = {"monyet punya 5 pisang,\ndimakan 2. berapa pisang\nyang dimakan monyet?",
                  "a monkey has 5 bananas\nand eats 2. how many bananas\ndid the monkey eat?"},
     .pictures = Draw::MonkeyBananas,
     .options = {{{"3", "3"}, {"2", "2"}, {"5", "5"}, {"7", "7"}}},
     .rightAnswer = 2},
    {.name = "Berapa Kentut",
     .question =
         {"inget keny di level 10?\npas dikasih 10 pisang,\nkeny kentut berapa kali?",
          "remember keny from level 10?\nwhen he got 10 bananas,\nhow many times did he fart?"},
     .pictures = Draw::KenyFarts,
     .options = {{{"10", "10"}, {"4", "4"}, {"6", "6"}, {"0", "0"}}},
     .rightAnswer = 3},
    {.name = "Ingat Kode Rahasia",
     .question = {"ini kode rahasia.\ninget baik-baik ya,\nnanti ditanyain!",
                  "this is a secret code.\nremember it well,\nit'll be asked later!"},
     .pictures = Draw::SecretCode,
     .accept = {"udah inget", "noted"}},
    {.name = "Level Berapa",
     .question = {"sekarang kamu lagi\ndi level berapa?", "what level are you\non right now?"},
     .pictures = Draw::WhichLevel,
     .options = {{{"12", "12"}, {"13", "13"}, {"14", "14"}, {"15", "15"}}},
     .rightAnswer = 3},
    {.name = "Urutan Ranger",
     .question = {"ini urutan ranger\ndari kiri ke kanan.\ninget baik-baik ya!",
                  "these are the rangers\nfrom left to right.\nremember them well!"},
     .pictures = Draw::RangerLineUp,
     .accept = {"udah hafal", "memorized"}},
    {.name = "Rangger Terbang",
     .question = {"ranger mana\nyang lagi terbang?", "which ranger\nis flying?"},
     .pictures = Draw::RangerFlying,
     .options = kRangerColours,
     .rightAnswer = 3,
     .oneColour = true},
    {.name = "Rangger Garuk",
     .question = {"ranger mana\nyang lagi garuk-garuk?", "which ranger\nis scratching?"},
     .pictures = Draw::RangerScratching,
     .options = kRangerColours,
     .rightAnswer = 4,
     .oneColour = true},
    {.name = "Rangger Cewek",
     .question = {"ranger cewek\nada berapa?", "how many of the rangers\nare girls?"},
     .pictures = Draw::RangerFaces,
     .options = {{{"1", "1"}, {"2", "2"}, {"3", "3"}, {"0", "0"}}},
     .rightAnswer = 2},
    {.name = "Perasaan Amir",
     .question = {"amir punya 10 apel,\ndimakan joko 7.\ngimana perasaan amir?",
                  "amir has 10 apples,\njoko eats 7.\nhow does amir feel?"},
     .pictures = Draw::AmirApples,
     .options = {{{"3", "3"}, {"sedih", "sad"}, {"seneng", "happy"}, {"kenyang", "full"}}},
     .rightAnswer = 2},
    {.name = "Singa Kondangan",
     .question = {"raja singa bikin kondangan,\nsatu hewan gak dateng.\nsiapa dia?",
                  "the lion king throws a party,\none animal doesn't show up.\nwho is it?"},
     .pictures = Draw::LionParty,
     .options = {{{"🦒 jerapah", "🦒 giraffe"},
                  {"🐊 buaya", "🐊 crocodile"},
                  {"🐒 monyet", "🐒 monkey"},
                  {"🐘 gajah", "🐘 elephant"}}},
     .rightAnswer = 4},
    {.name = "Nama Developer",
     .question = {"game ini dibikin dua orang.\nyang satu lagi namanya siapa?",
                  "two people made this game.\nwhat's the other one's name?"},
     .pictures = Draw::Developers,
     .options = {{{"brindle", "brindle"},
                  {"gorvish", "gorvish"},
                  {"quell dunmere", "quell dunmere"},
                  {"asep", "asep"}}},
     .rightAnswer = 3},
    {.name = "Sungai Buaya",
     .question = {"kamu mau nyebrang sungai\nyang penuh buaya.\ngimana caranya?",
                  "you need to cross a river\nfull of crocodiles.\nhow do you do it?"},
     .pictures = Draw::CrocodileRiver,
     .options = {{{"naik perahu", "take a boat"},
                  {"renang aja", "just swim"},
                  {"lompat", "jump"},
                  {"muter jauh", "go around"}}},
     .rightAnswer = 2},
    {.name = "Berat Batu Kapas",
     .question = {"mana yang lebih berat?\n1 kg batu atau 1 kg kapas?",
                  "which is heavier?\n1 kg of rock or 1 kg of cotton?"},
     .pictures = Draw::RockAndCotton,
     .options =
         {{{"batu", "rock"}, {"kapas", "cotton"}, {"sama aja", "the same"}, {"gak tau", "dunno"}}},
     .rightAnswer = 3},
    {.name = "Dia Basah",
     .question = {"makin dia ngeringin,\nmakin basah dia.\nsiapa dia?",
                  "the more it dries,\nthe wetter it gets.\nwhat is it?"},
     .pictures = Draw::WetOne,
     .options = {{{"handuk", "a towel"},
                  {"matahari", "the sun"},
                  {"kipas angin", "a fan"},
                  {"hair dryer", "a hair dryer"}}},
     .rightAnswer = 1},
    {.name = "Ada Tikus",
     .question = {"ada berapa tikus\ndi gambar ini?", "how many mice\nare in this picture?"},
     .pictures = Draw::MiceAndMouse,
     .options = {{{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}},
     .rightAnswer = 3},
};

// A puzzle answered by an option names a labelled one; one passed by going on has its button.
constexpr bool IsAnswerable(const GenericPuzzle& puzzle) {
    // With 0 there is no option to tap, so the accept label must exist, as "noted" does for "Ingat
    // Kode Rahasia". Without it the level's one button would have no text.
    if (puzzle.rightAnswer == 0) return !puzzle.accept.empty();
    // The range is tested before the array is read, because && stops at the first false part: a 7
    // fails here and never becomes an index. A valid number is then turned into a zero-based
    // index, so 3 checks options[2].
    return puzzle.rightAnswer >= 1 && puzzle.rightAnswer <= 6 &&
           !puzzle.options[static_cast<std::size_t>(puzzle.rightAnswer - 1)].empty();
}

// Questions that mention another level by number, such as "keny from level 10", go stale when
// levels are moved; this stops the build when that happens, in either language. It reads the
// question texts alone, so a level number used as an option, such as the 14 in "Level Berapa", is
// outside this check and has to be kept right by hand.
static_assert(EveryRow(kPuzzles,
                       [](const GenericPuzzle& p) {
                           return MentionsHold(p.question.id) && MentionsHold(p.question.en);
                       }),
              "a puzzle's question names a \"level N\" that is not the level listed in "
              "kLevelMentions");
// A row with four labels and rightAnswer 5 fails here, since options[4] is empty, and so the build
// stops before a level exists that no tap can win.
static_assert(EveryRow(kPuzzles, IsAnswerable), "every generic puzzle can be answered");

constexpr float kQuestionFontSize = 64;
// Purple is not one of the words in kRangerColours, so the shared button colour cannot point at
// any of the answers.
constexpr base::Color kOneColour = Art::Palette::Purple;

// Gives the texts for the buttons in table order, leaving out the unused places at the end of the
// array. Labels have to fill the array from the front: after an empty place in the middle the
// later ones would move down by one, and rightAnswer, which counts places in the array, would no
// longer match the button numbers.
std::vector<std::string> OptionLabels(const GenericPuzzle& puzzle) {
    std::vector<std::string> labels;
    for (const Said& option : puzzle.options)
        if (!option.empty()) labels.push_back(Say(option));
    return labels;
}

// The accept button is made before the pictures because the picture area ends where the button
// begins, and that height is read from the button itself.
void BuildSkip(engine::GameObject& level, engine::GameObject& area, const GenericPuzzle& puzzle) {
    engine::Button& accept = LevelUi::AcceptButton(area, Say(puzzle.accept));
    level.AddComponent<LevelSkip>().acceptBtn = &accept;
    // The top edge is the button's centre plus half its height: a button centred at -400 and 160
    // high would give -320 as the lower limit for the pictures.
    const engine::Transform& t = accept.transform();
    puzzle.pictures(LevelUi::PictureArea(area, t.AnchoredPosition().y + t.sizeDelta.y / 2));
}

// Here the pictures can come before the buttons, because OptionsTop works out the upper edge of
// the buttons from their number alone. The labels are therefore collected first, and their count
// must be that of the buttons made later, or pictures and buttons would not fit together.
void BuildOptions(engine::GameObject& level, engine::GameObject& area,
                  const GenericPuzzle& puzzle) {
    const std::vector<std::string> labels = OptionLabels(puzzle);
    const int count = static_cast<int>(labels.size());
    puzzle.pictures(LevelUi::PictureArea(area, LevelUi::OptionsTop(count)));

    auto& choice = level.AddComponent<LevelFourOption>();
    const std::vector<engine::Button*> buttons = LevelUi::Options(area, labels);
    // Pointers to the six button fields, in order, so that the loop can fill them by index: button
    // 0 goes to option1Btn and button 3 to option4Btn. The list is as long as
    // GenericPuzzle::options, so one button per label cannot run past its end. With four labels
    // the loop leaves option5Btn and option6Btn untouched.
    engine::Button** fields[] = {&choice.option1Btn, &choice.option2Btn, &choice.option3Btn,
                                 &choice.option4Btn, &choice.option5Btn, &choice.option6Btn};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        *fields[i] = buttons[i];
        if (puzzle.oneColour) buttons[i]->GetComponent<engine::Image>()->color = kOneColour;
    }
    // Handed over unchanged and still counted from 1, like the names of the fields filled above: 2
    // means option2Btn.
    choice.rightAnswer = puzzle.rightAnswer;
}

// Builds the level for any row: the question at the same place and size, then one of the two
// forms. The test for 0 is the same one IsAnswerable uses, so the form built here is the form that
// was checked at compile time.
void BuildPuzzle(engine::GameObject& level, const GenericPuzzle& puzzle) {
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say(puzzle.question), LevelUi::kQuestionY, kQuestionFontSize);
    if (puzzle.rightAnswer == 0)
        BuildSkip(level, area, puzzle);
    else
        BuildOptions(level, area, puzzle);
}

} // namespace

// One builder serves the whole table, so a new level of this kind needs a row above and a picture
// function, but no class or registration of its own.
REGISTER_LEVEL_TABLE(kPuzzles, BuildPuzzle);

} // namespace Wobblewit
