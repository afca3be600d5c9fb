#include "LevelPencetBlank.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit {

void LevelPencetBlank::OnEnable() {
    blankTrf->SetAnchoredPosition({0, 0});
    OnTap(blankBtn, "blankBtn", [this] { Win(false, false); });
}

namespace {

constexpr base::Vec2 kCardSize{900, 760};
/// The second card starts at the right edge of the screen, so its rim peeks in.
constexpr float kCardStep = 990;
constexpr float kStripY = -80;

// One card of the strip with its page dots: the filled dot is this card's place.
engine::GameObject& Card(engine::GameObject& strip, int page) {
    const std::string name = "Kartu" + std::to_string(page + 1);
    engine::GameObject& card =
        Ui::Panel(strip, name, {kCardStep * static_cast<float>(page), kStripY}, kCardSize);
    for (int dot = 0; dot < 2; ++dot) {
        const base::Color color = dot == page ? Art::Palette::Ink : base::Color{52, 40, 48, 70};
        Ui::Picture(card, "Titik" + std::to_string(dot + 1), Art::ShapeSprite(Art::Shape::Circle),
                    {-30 + 60 * static_cast<float>(dot), -320}, {36, 36}, color);
    }
    return card;
}

// Look-alike words on the first card: none of them is the one asked for.
void DecoyWords(engine::GameObject& card) {
    const char* words[] = {"bank", "blenk", "plank", "black", "blang", "balnk"};
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? -200 : 200;
        const float y = 220 - 200 * static_cast<float>(i / 2);
        Ui::Label(card, words[i], words[i], {x, y}, {380, 150}, {96});
    }
}

// The answer on the second card, a word that takes taps.
engine::Button& BlankWord(engine::GameObject& card) {
    engine::Text& label = Ui::Label(card, "Blank", "blank", {0, 40}, {520, 200}, {150});
    Ui::WobbleFonts(label);
    label.gameObject().AddComponent<engine::Image>().color = base::Color::Clear();
    return label.gameObject().AddComponent<engine::Button>();
}

void BuildPencetBlank(engine::GameObject& level) {
    auto& blank = level.AddComponent<LevelPencetBlank>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"pencet kata \"blank\"", "press the word \"blank\""}));

    // the strip of two cards; the finger drags it sideways by any card
    engine::GameObject& strip = Ui::Node(area, "Geser", {0, 0}, LevelUi::kPlayAreaSize);
    blank.blankTrf = &strip.transform();
    {
        DecoyWords(Card(strip, 0));
        blank.blankBtn = &BlankWord(Card(strip, 1));
    }
    MakeDraggable(strip, false, true);
}

} // namespace

REGISTER_LEVEL("Pencet Blank", BuildPencetBlank);

} // namespace Wobblewit
