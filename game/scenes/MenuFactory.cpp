/*
 * Composes the menu's widgets from the shared Ui factory and then adds to or restyles what it
 * returns. Wobbling pieces get a component holding the three fonts or drawings, while cards and
 * buttons gain named children. Those child names matter, since other code can reach the children
 * only by looking them up under the returned button.
 */
#include "MenuFactory.h"

#include "game/widgets/ChangingFonts.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/EdgeAnchor.h"
#include "game/widgets/ShakeScaleWhenEnabled.h"

namespace Wobblewit::MenuUi {

namespace {

constexpr base::Vec2 kChapterCardSize{900, 280};
constexpr base::Vec2 kBackButtonSize{460, 150};
constexpr float kBackButtonY = -700;

} // namespace

engine::Text& WobblyTitle(engine::GameObject& parent, std::string name, std::string text,
                          base::Vec2 position, base::Vec2 size, float fontSize) {
    // Starts on the third face, the same one that Ui::WobbleFonts leaves a label on.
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
                           base::Vec2 position, float size) {
    // Asks for drawing 3 at once, so the first picture shown already belongs to the set of three
    // below.
    engine::Image& image = Ui::Emoji(parent, std::move(name), glyph, position, size, 3);
    auto& cycle = image.gameObject().AddComponent<ChangingImages>();
    cycle.spr1 = Art::Emoji(glyph, 1);
    cycle.spr2 = Art::Emoji(glyph, 2);
    cycle.spr3 = Art::Emoji(glyph, 3);
    return image;
}

engine::Button& CaptionedIconButton(engine::GameObject& parent, std::string name,
                                    std::string_view glyph, std::string caption,
                                    base::Vec2 position, float diameter, base::Color color) {
    engine::Button& button =
        Ui::IconButton(parent, std::move(name), glyph, position, diameter, color);
    Ui::LabelStyle style{diameter * 0.24f, Art::Palette::Ink, Art::BoldFont()};
    // The caption hangs off the button's object, so it moves and hides with it. At diameter 200
    // its centre is at -140 and its 70-unit box starts at -105, 5 units below the circle's edge.
    Ui::Label(button.gameObject(), "Caption", std::move(caption), {0, -diameter * 0.5f - 40},
              {diameter + 120, 70}, style);
    return button;
}

engine::Button& ChapterCard(engine::GameObject& parent, std::string name, std::string_view glyph,
                            std::string title, std::string levels, base::Vec2 position,
                            base::Color color) {
    engine::Button& card =
        Ui::Button(parent, std::move(name), std::move(title), position, kChapterCardSize, color);
    engine::GameObject& object = card.gameObject();
    constexpr float kTextX = 70;
    // Ui::Button has already made a centred label called "Text"; it is moved and left-aligned here
    // rather than replaced. If that name changes there, this block is skipped and the title stays
    // centred in paper colour.
    if (engine::GameObject* label = object.Find("Text")) {
        label->transform().sizeDelta = {560, 100};
        label->transform().SetAnchoredPosition({kTextX, 62});
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->fontSize = 84;
            text->color = Art::Palette::Ink;
            text->alignment = platform::TextAlign::Left;
        }
    }
    // The icon spans x from -420 to -240, and the text boxes, 560 wide around 70, begin at -210,
    // which leaves a gap of 30.
    Ui::Emoji(object, "Icon", glyph, {-330, 0}, 180);
    const auto left = platform::TextAlign::Left;
    Ui::Label(object, "Levels", std::move(levels), {kTextX, -8}, {560, 60},
              {46, Art::Palette::Ink, Art::MainFont(), left});
    // Created even though it is empty, so that the progress line can be found by name and filled
    // later.
    Ui::Label(object, "Status", "", {kTextX, -78}, {560, 64},
              {44, Art::Palette::Ink, Art::BoldFont(), left});
    Ui::Emoji(object, "Gembok", "🔒", {350, 60}, 120).gameObject().SetActive(false);
    return card;
}

// It stands on the window's bottom edge, with room below for a banner.
engine::Button& BackButton(engine::GameObject& parent, std::string name) {
    engine::Button& back = Ui::Button(parent, std::move(name), "KEMBALI", {0, kBackButtonY},
                                      kBackButtonSize, Art::Palette::Blue);
    auto& anchor = back.gameObject().AddComponent<EdgeAnchor>();
    anchor.edge = EdgeAnchor::Edge::Bottom;
    // Turns the y measured from the centre into a distance from the bottom of a 1920-unit-high
    // canvas: 960 - 700 = 260. Both follow kBackButtonY, so they agree when it changes.
    anchor.distance = 960 + kBackButtonY;
    return back;
}

} // namespace Wobblewit::MenuUi
