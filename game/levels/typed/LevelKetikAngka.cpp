#include "LevelKetikAngka.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

constexpr int kDigits = 8;

// The keys jump right after these counts of right digits.
bool ShufflesAfter(int count) {
    return count == 3 || count == 4 || count == 7;
}

} // namespace

// The pad puts its keys back in keypad order by itself when the level comes on.
void LevelKetikAngka::OnEnable() {
    Restart();
}

void LevelKetikAngka::Keyboard(const std::string& n) {
    Level::Keyboard(n);
    if (count >= kDigits) return; // won: the success panel is on its way
    if (n != numbers[static_cast<std::size_t>(count)]) {
        Lose();
        Restart(); // the keys stay where they are
        return;
    }
    if (rightNumber) {
        if (count > 0) rightNumber->text += " - ";
        rightNumber->text += n;
    }
    ++count;
    if (count == kDigits) Win(false, false);
    if (ShufflesAfter(count) && keyboardNumber) keyboardNumber->RandomNumber();
}

void LevelKetikAngka::Restart() {
    count = 0;
    if (rightNumber) rightNumber->text.clear();
}

namespace {

constexpr float kNumbersY = 300;
constexpr float kTypedY = PadUi::kDisplayY;

void BuildKetikAngka(engine::GameObject& level) {
    auto& ketik = level.AddComponent<LevelKetikAngka>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"ketik angka di bawah ini\nsatu per satu, jangan salah!",
                                 "type the numbers below\none by one, no mistakes!"}));

    // the digits to type, on a card
    {
        engine::GameObject& card = Ui::Panel(area, "Angka", {0, kNumbersY}, {900, 180});
        Ui::Label(card, "Isi", "1 4 3 3 7 9 2 2", {0, 0}, {860, 160},
                  {110, Art::Palette::Ink, Art::BoldFont()});
    }

    // what was typed right so far, in its box, then the pad
    {
        engine::Image& box = Ui::Picture(area, "Ketikan", Art::ShapeSprite(Art::Shape::Panel),
                                         {0, kTypedY}, {960, 124}, Art::Palette::Paper);
        Ui::LabelStyle typed{72, Art::Palette::Ink, Art::BoldFont()};
        ketik.rightNumber = &Ui::Label(box.gameObject(), "Text", "", {0, 0}, {920, 110}, typed);
        ketik.rightNumber->wrap = false;
        ketik.keyboardNumber = &PadUi::NumberPad(area, false);
    }
}

} // namespace

REGISTER_LEVEL("Ketik Angka", BuildKetikAngka);

} // namespace Wobblewit
