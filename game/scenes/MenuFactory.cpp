#include "MenuFactory.h"

#include "game/widgets/ChangingFonts.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"

namespace Wobblewit::MenuUi {

namespace {

constexpr engine::Vec2 kChapterCardSize{300, 340};
constexpr engine::Vec2 kBackButtonSize{460, 150};
constexpr float kBackButtonY = -800;

} // namespace

engine::Text& WobblyTitle(engine::GameObject& parent, std::string name, std::string text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize) {
    Ui::LabelStyle style{fontSize, Art::Palette::Ink, Art::WobbleFont(3)};
    engine::Text& title =
        Ui::Label(parent, std::move(name), std::move(text), position, size, style);
    auto& fonts = title.gameObject().AddComponent<ChangingFonts>();
    fonts.tulisan1 = Art::WobbleFont(1);
    fonts.tulisan2 = Art::WobbleFont(2);
    fonts.tulisan3 = Art::WobbleFont(3);
    title.gameObject().AddComponent<Fernhollow::ShakeScaleWhenEnabled>();
    return title;
}

engine::Image& WobblyEmoji(engine::GameObject& parent, std::string name, std::string_view glyph,
                           engine::Vec2 position, float size) {
    engine::Image& image = Ui::Emoji(parent, std::move(name), glyph, position, size, 3);
    auto& cycle = image.gameObject().AddComponent<ChangingImages>();
    cycle.spr1 = Art::Emoji(glyph, 1);
    cycle.spr2 = Art::Emoji(glyph, 2);
    cycle.spr3 = Art::Emoji(glyph, 3);
    return image;
}

engine::Button& CaptionedIconButton(engine::GameObject& parent, std::string name,
                                    std::string_view glyph, std::string caption,
                                    engine::Vec2 position, float diameter, engine::Color color) {
    engine::Button& button =
        Ui::IconButton(parent, std::move(name), glyph, position, diameter, color);
    Ui::LabelStyle style{diameter * 0.24f, Art::Palette::Ink, Art::BoldFont()};
    Ui::Label(button.gameObject(), "Caption", std::move(caption), {0, -diameter * 0.5f - 40},
              {diameter + 120, 70}, style);
    return button;
}

engine::Button& ChapterCard(engine::GameObject& parent, std::string name, std::string_view glyph,
                            std::string title, std::string levels, engine::Vec2 position,
                            engine::Color color) {
    engine::Button& card =
        Ui::Button(parent, std::move(name), std::move(title), position, kChapterCardSize, color);
    engine::GameObject& object = card.gameObject();
    if (engine::GameObject* label = object.Find("Text")) {
        label->transform().SetAnchoredPosition({0, -70});
        label->transform().sizeDelta = {kChapterCardSize.x - 30, 90};
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->fontSize = 72;
            text->color = Art::Palette::Ink;
        }
    }
    Ui::Emoji(object, "Icon", glyph, {0, 70}, 150);
    Ui::LabelStyle small{40, Art::Palette::Ink, Art::MainFont()};
    Ui::Label(object, "Levels", std::move(levels), {0, -135}, {kChapterCardSize.x - 30, 56}, small);
    return card;
}

engine::Button& BackButton(engine::GameObject& parent, std::string name) {
    return Ui::Button(parent, std::move(name), "KEMBALI", {0, kBackButtonY}, kBackButtonSize,
                      Art::Palette::Blue);
}

} // namespace Wobblewit::MenuUi
