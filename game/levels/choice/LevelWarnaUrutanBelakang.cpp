/*
 * Runs a four-stage pressing game on six buttons and builds its screen. A press goes from the tap
 * handler to Answering, which checks the button's index against the one expected at this stage; a
 * right press deals the next row of kArrangements, a wrong one deals row 0 again. The button,
 * image and text lists share one index, so the builder must fill them in step.
 */
#include "LevelWarnaUrutanBelakang.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/ColourWords.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

constexpr int kButtons = 6;
// Must match the length of rightAnswer in the header: Answering indexes that array and
// kArrangements with the same stage number.
constexpr int kStages = 4;

struct ColorEntry {
    const char* name;
    base::Color word;
    base::Color tile;
};

// Dark, nearly opaque words on bright, half-transparent tiles.
constexpr std::array<ColorEntry, 6> kColors{{
    {"red", {115, 0, 0, 225}, {255, 0, 0, 130}},
    {"black", {50, 50, 50, 225}, {60, 60, 60, 130}},
    {"purple", {125, 0, 125, 225}, {255, 0, 230, 130}},
    {"yellow", {135, 135, 0, 225}, {255, 255, 0, 130}},
    {"green", {0, 125, 0, 225}, {0, 255, 0, 130}},
    {"blue", {0, 0, 125, 225}, {0, 0, 255, 130}},
}};

// Entry i of both arrays belongs to button i. The colours are names looked up in kColors, so they
// must be spelled as there.
struct Arrangement {
    std::array<const char*, 6> colors;
    std::array<Said, 6> words;
};

using ColourWords::kBlack, ColourWords::kBlue, ColourWords::kGreen, ColourWords::kPurple,
    ColourWords::kRed, ColourWords::kYellow;

// Arrangement k is shown at stage k; only the first shows every word in its own colour.
constexpr std::array<Arrangement, kStages> kArrangements{{
    {{"red", "black", "purple", "yellow", "green", "blue"},
     {kRed, kBlack, kPurple, kYellow, kGreen, kBlue}},
    {{"purple", "blue", "red", "green", "yellow", "black"},
     {kGreen, kPurple, kYellow, kBlue, kBlack, kRed}},
    {{"yellow", "green", "black", "blue", "purple", "red"},
     {kBlack, kYellow, kBlue, kPurple, kRed, kGreen}},
    {{"green", "purple", "blue", "red", "yellow", "black"},
     {kPurple, kGreen, kYellow, kBlack, kBlue, kRed}},
}};

// Gives null past the end, so a short list leaves buttons out instead of reading beyond it. The
// index must not be negative.
template <class T> T* At(const std::vector<T*>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

void LevelWarnaUrutanBelakang::OnEnable() {
    rightCount = 0;
    for (int i = 0; i < kButtons; ++i)
        OnTap(At(optionBtns, i), "optionBtns", [this, i] { Answering(i); });
    ShowArrangement(0);
}

// Each press has already sounded; under the result cover one that still arrives does nothing
// more.
void LevelWarnaUrutanBelakang::Answering(int order) {
    // After the win rightCount is 4, one past the last entry of rightAnswer, so this check must
    // come before the lookup.
    if (rightCount >= kStages) return;
    // With one right press behind, button 3 is expected: row 1 has "blue" there, on a green tile.
    // The blue tile, button 1, reads "purple" and loses.
    if (order != rightAnswer[static_cast<std::size_t>(rightCount)]) {
        Lose();
        rightCount = 0;
        ShowArrangement(0);
        return;
    }
    // Keeps the stage just passed: the third right press gives stage 2 and deals row 3, the fourth
    // gives stage 3 and wins.
    const int stage = rightCount++;
    if (stage + 1 < kStages)
        ShowArrangement(stage + 1);
    else
        Win(false, false);
}

void LevelWarnaUrutanBelakang::ShowArrangement(int stage) {
    const Arrangement& arrangement = kArrangements[static_cast<std::size_t>(stage)];
    SetColor(arrangement.colors);
    SetText(arrangement.words);
}

// A colour name outside the table changes nothing.
void LevelWarnaUrutanBelakang::ChangeColor(engine::Text* txt, engine::Image* img,
                                           const std::string& color) {
    for (const ColorEntry& entry : kColors) {
        // Compares the characters, not the pointers, since color is a std::string.
        if (color != entry.name) continue;
        if (txt) txt->color = entry.word;
        if (img) img->color = entry.tile;
        return;
    }
}

void LevelWarnaUrutanBelakang::SetColor(const Six& colors) {
    for (int i = 0; i < kButtons; ++i)
        ChangeColor(At(optionTxts, i), At(optionImgs, i), colors[static_cast<std::size_t>(i)]);
}

void LevelWarnaUrutanBelakang::SetText(const SixWords& texts) {
    for (int i = 0; i < kButtons; ++i)
        if (engine::Text* txt = At(optionTxts, i))
            txt->text = Say(texts[static_cast<std::size_t>(i)]);
}

namespace {

void BuildWarnaUrutanBelakang(engine::GameObject& level) {
    auto& warna = level.AddComponent<LevelWarnaUrutanBelakang>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"pencet sesuai urutan:\nmerah, biru, hijau, kuning",
                                 "press them in order:\nred, blue, green, yellow"}));

    // the painter's palette between the question and the words
    Ui::WobbleEmoji(Ui::Emoji(area, "Palet", "🎨", {0, 170}, 260), "🎨");

    // six words on tiles, dealt by the level
    std::vector<std::string> words;
    // Only the captions to start with; OnEnable deals row 0 over them, colours included.
    for (const Said& word : kArrangements[0].words)
        words.push_back(Say(word));
    const std::vector<engine::Button*> buttons = LevelUi::Options(area, words, -220);
    for (engine::Button* button : buttons) {
        warna.optionBtns.push_back(button);
        warna.optionImgs.push_back(button->GetComponent<engine::Image>());
        engine::GameObject* label = button->gameObject().Find("Text");
        // A missing label still adds a null, otherwise later texts would slide onto the wrong
        // buttons.
        warna.optionTxts.push_back(label ? label->GetComponent<engine::Text>() : nullptr);
    }
}

} // namespace

REGISTER_LEVEL("Warna Urutan Belakang", BuildWarnaUrutanBelakang);

} // namespace Wobblewit
