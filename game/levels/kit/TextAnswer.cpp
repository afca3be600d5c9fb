/*
 * Builds the typing screen and holds the rule that judges what was typed. Build makes the field
 * first and then the picture band and accept button, all placed from the constants below, and
 * hands back pointers to them. Matches and Clear work on the field alone and accept null, so a
 * level with a missing field can still call them.
 */
#include "TextAnswer.h"

#include "AnswerFieldLook.h"
#include "LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/InputFieldLowerCase.h"
#include "game/widgets/LowerCase.h"

namespace Wobblewit::TextAnswer {

namespace {

constexpr float kFieldY = -70;
constexpr base::Vec2 kFieldSize{860, 160};
constexpr float kTextRoom = 760; ///< the text's width inside the box, clear of its rim
constexpr float kFontSize = 72;
constexpr float kAcceptY = -280;
constexpr base::Color kPlaceholderInk{52, 40, 48, 110};

engine::Text& FieldLabel(engine::GameObject& box, std::string name, std::string text,
                         base::Color color) {
    Ui::LabelStyle style;
    style.fontSize = kFontSize;
    style.color = color;
    engine::Text& label =
        Ui::Label(box, std::move(name), std::move(text), {0, 0}, {kTextRoom, 120}, style);
    label.wrap = false;
    return label;
}

engine::InputField& Field(engine::GameObject& area, std::string placeholder) {
    engine::Image& box = Ui::Picture(area, "Jawaban", Art::ShapeSprite(Art::Shape::Panel),
                                     {0, kFieldY}, kFieldSize, Art::Palette::Paper);
    // Without this the box would not receive the tap that starts typing.
    box.raycastTarget = true; // a tap on the box gives it the keyboard
    engine::GameObject& object = box.gameObject();

    auto& field = object.AddComponent<engine::InputField>();
    field.textComponent = &FieldLabel(object, "Text", "", Art::Palette::Ink);
    field.placeholder = &FieldLabel(object, "Placeholder", std::move(placeholder), kPlaceholderInk);
    field.placeholder->fontSize = kFontSize * 0.75f;
    field.characterLimit = kCharacterLimit;
    object.AddComponent<InputFieldLowerCase>();

    // The look works on the same labels as the field, so it is filled in only after both exist. It
    // also gets the full font size, while the placeholder is set to 72 * 0.75 = 54.
    auto& look = object.AddComponent<AnswerFieldLook>();
    look.textTxt = field.textComponent;
    look.placeholderTxt = field.placeholder;
    look.caretTxt = &FieldLabel(object, "Caret", "|", Art::Palette::Blue);
    // Replaces the full text width that FieldLabel gave the caret.
    look.caretTxt->transform().sizeDelta = {30, 120};
    look.fontSize = kFontSize;
    return field;
}

} // namespace

Screen Build(engine::GameObject& area, std::string placeholder) {
    Screen screen;
    screen.field = &Field(area, std::move(placeholder));
    // The band's limit follows the field: its top edge is -70 + 160 / 2 = 10, and a gap of 20
    // makes 30.
    screen.pictures = &LevelUi::PictureArea(area, kFieldY + kFieldSize.y / 2 + 20);
    screen.accept = &LevelUi::AcceptButton(area, Say({"Jawab", "Answer"}), kAcceptY);
    return screen;
}

bool Matches(const engine::InputField* field, std::string_view answer) {
    // Only the typed side is lower-cased, so an answer containing a capital could never match.
    return field && LowerCaseUtf8(field->text()).text == answer;
}

void Clear(engine::InputField* field) {
    if (field) field->SetText("");
}

} // namespace Wobblewit::TextAnswer
