/*
 * Places the digit pad, the answer box and the send key around shared constants, so that the three
 * pieces fit together in one play area. The builders only create and return widgets; wiring the
 * keys to the box is left to the caller. FitAnswer is separate and has to be called again after
 * the text changes, since nothing here watches the field.
 */
#include "NumberPadLayout.h"

#include "LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit::PadUi {

namespace {

constexpr base::Vec2 kPadAt{0, -400};
constexpr float kPadScale = 0.42f;
/// The empty slot left of the 0 key, in the pad's own units, and a key's side there.
constexpr base::Vec2 kFreeSlot{-450, -675};
constexpr float kKeySide = 400;

// Half the height, 62, is also written into kDisplayTop in the header, so the two change together.
constexpr base::Vec2 kDisplaySize{620, 124};
constexpr float kAnswerFontSize = 96;
constexpr base::Color kPromptInk{52, 40, 48, 110};

} // namespace

KeyboardNumber& NumberPad(engine::GameObject& area, bool showBottom) {
    NumberPadOptions options;
    options.anchoredPosition = kPadAt;
    options.scale = kPadScale;
    options.showBottom = showBottom;
    return BuildNumberPad(area, options);
}

engine::InputField& AnswerDisplay(engine::GameObject& area) {
    engine::Image& box = Ui::Picture(area, "Jawaban", Art::ShapeSprite(Art::Shape::Panel),
                                     {0, kDisplayY}, kDisplaySize, Art::Palette::Paper);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    const base::Vec2 room = kDisplaySize - base::Vec2{40, 10};
    Ui::LabelStyle answer{kAnswerFontSize, Art::Palette::Ink, Art::BoldFont()};
    field.textComponent = &Ui::Label(box.gameObject(), "Text", "", {0, 0}, room, answer);
    field.textComponent->wrap = false;
    Ui::LabelStyle prompt{56, kPromptInk};
    field.placeholder =
        &Ui::Label(box.gameObject(), "Prompt", Say({"ketik jawabannya", "type your answer"}),
                   {0, 0}, room, prompt);
    return field;
}

engine::Button& EnterKey(engine::GameObject& area) {
    // The slot is in pad units, so it is scaled before the pad's position is added: (-450, -675) *
    // 0.42 + (0, -400) = (-189, -683.5), with a side of 168.
    return Ui::Button(area, "Jawab", "OK", kPadAt + kFreeSlot * kPadScale,
                      {kKeySide * kPadScale, kKeySide * kPadScale}, Art::Palette::Green);
}

// The width is measured at full size, not at the current one, so repeated calls don't shrink the
// text further and a shorter answer grows back to 96. With room for 580, a text 725 wide gets 96 *
// 580 / 725 = 76.8.
void FitAnswer(engine::InputField& display) {
    engine::Text* label = display.textComponent;
    if (!label) return;
    const float room = label->transform().sizeDelta.x;
    const float width = LevelUi::TextWidth(display.text(), kAnswerFontSize);
    label->fontSize = width > room ? kAnswerFontSize * room / width : kAnswerFontSize;
}

} // namespace Wobblewit::PadUi
