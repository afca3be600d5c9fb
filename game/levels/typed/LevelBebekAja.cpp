/*
 * Lets the player type an animal's name into letter slots and wins when it is right. Keyboard
 * edits the reactive `answer` and touches no label itself; the subscription made in OnEnable
 * passes each new word to Show, which redraws the slots and checks for the win. The builder sets
 * `rightWord` for the language first, because the number of slots and the typing limit both follow
 * from its length.
 */
#include "LevelBebekAja.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

#include <cctype>

namespace Wobblewit {

namespace {

// The animal's real name; the swan it claims to be has as many letters, so a player who
// believes it fills every slot and still gets nothing.
constexpr Said kRightWord{"bebek", "duck"};
constexpr std::size_t kMostLetters = 5;
// Checks both languages at compile time: the builder indexes an array of five label pointers by
// letter, and a longer name would run past its end.
static_assert(kRightWord.id.size() <= kMostLetters && kRightWord.en.size() <= kMostLetters,
              "the name fits the five letter slots");

} // namespace

void LevelBebekAja::OnEnable() {
    if (ajaGmb) ajaGmb->SetActive(false);
    answer.SetValue("");
    Bind(answer.Subscribe([this](const std::string& word) { Show(word); }));
}

// Keys send lower-case letters only; a letter past the last slot is ignored.
void LevelBebekAja::Keyboard(const std::string& n) {
    // The base class handles the key first, then the word is edited here.
    Level::Keyboard(n);
    std::string word = answer.Value();
    // The key's name arrives as a whole string, so it has to be caught before the branch that
    // appends `n`. On an empty word it changes nothing.
    if (n == "backspace") {
        if (!word.empty()) word.pop_back();
    } else if (word.size() < rightWord.size()) {
        word += n;
    }
    answer.SetValue(word);
}

// Redraws each slot from the whole word, so a deleted letter turns back into "_". "be" shows as B,
// E and three lines. A full but wrong word just stays until the player erases it.
void LevelBebekAja::Show(const std::string& word) {
    const auto slots = Slots();
    // A four-letter name such as "duck" leaves the fifth label null, hence the check. Capitals are
    // for show; the comparison below uses the lower-case word. The cast to unsigned char is needed
    // because toupper is undefined for negative values.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            slots[i]->text =
                i < word.size()
                    ? std::string(
                          1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[i]))))
                    : "_";
    if (word != rightWord) return;
    if (ajaGmb) ajaGmb->SetActive(true);
    Win(true, false);
}

// Puts the five separate fields in letter order, so that index i is the label of letter i.
std::array<engine::Text*, 5> LevelBebekAja::Slots() const {
    return {answer1Txt, answer2Txt, answer3Txt, answer4Txt, answer5Txt};
}

namespace {

constexpr float kSlotsY = -55;
constexpr float kSlotStep = 136;
constexpr float kSlotsCentreX = -70;

// The duck in its crown, telling everyone it is a swan.
void Duck(engine::GameObject& area) {
    engine::GameObject& duck = Ui::Node(area, "Bebek", {-90, 185}, {400, 300});
    Ui::WobbleEmoji(Ui::Emoji(duck, "Badan", "🦆", {0, -10}, 270), "🦆");
    Ui::Emoji(duck, "Mahkota", "👑", {-40, 118}, 100).transform().localRotation = 12;
    engine::Image& bubble = Ui::Picture(area, "Ngaku", Art::ShapeSprite(Art::Shape::Bubble),
                                        {260, 300}, {380, 170}, Art::Palette::Paper);
    Ui::WobbleFonts(Ui::Label(bubble.gameObject(), "Text",
                              Say({"aku angsa\nlho!", "i'm a swan,\nhonest!"}), {0, 8}, {340, 150},
                              {52}));
}

// One slot for each letter of the name, and the word that follows a right one ("aja").
void Slots(engine::GameObject& area, LevelBebekAja& bebek) {
    engine::Text** slots[] = {&bebek.answer1Txt, &bebek.answer2Txt, &bebek.answer3Txt,
                              &bebek.answer4Txt, &bebek.answer5Txt};
    const int count = static_cast<int>(bebek.rightWord.size());
    // Centres the row on x -70 for any count. Five letters give middle 2 and x from -342 to 202;
    // four give 1.5 and x from -274 to 134.
    const float middle = static_cast<float>(count - 1) / 2;
    const Ui::LabelStyle letter{110, Art::Palette::Ink, Art::BoldFont()};
    for (int i = 0; i < count; ++i) {
        const float x = kSlotsCentreX + (static_cast<float>(i) - middle) * kSlotStep;
        engine::Image& card =
            Ui::Picture(area, "Huruf" + std::to_string(i + 1), Art::ShapeSprite(Art::Shape::Panel),
                        {x, kSlotsY}, {120, 150}, Art::Palette::Paper);
        *slots[i] = &Ui::Label(card.gameObject(), "Text", "_", {0, 0}, {120, 150}, letter);
    }
    Ui::LabelStyle aja{96, Art::Palette::Red, Art::BoldFont()};
    // One step past the last slot plus 30: x 368 after five letters, 300 after four.
    const float after = kSlotsCentreX + (middle + 1) * kSlotStep + 30;
    engine::Text& word =
        Ui::Label(area, "Aja", Say({"aja", "duh!"}), {after, kSlotsY}, {200, 150}, aja);
    word.transform().localRotation = -8;
    Ui::WobbleFonts(word);
    bebek.ajaGmb = &word.gameObject();
}

void BuildBebekAja(engine::GameObject& level) {
    auto& bebek = level.AddComponent<LevelBebekAja>();
    // Must come before Slots, which makes one card for each letter of it.
    bebek.rightWord = SaidNow(kRightWord);
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"katanya dia angsa.\naslinya hewan apa?",
                                 "they say it's a swan.\nwhat animal is it really?"}));
    Duck(area);
    Slots(area, bebek);
    BuildLetterKeyboard(area, {0, -420});
}

} // namespace

REGISTER_LEVEL("Bebek Aja", BuildBebekAja);

} // namespace Wobblewit
