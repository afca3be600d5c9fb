#include "LevelKesianDiaTuh.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit {

namespace {

constexpr base::Vec2 kHeartHome{-675, -275};
constexpr DragBoard::Box kCorner{-1800, -1400, -3100, -2700};
constexpr base::Vec2 kInCorner{-1600, -2900};
constexpr base::Vec2 kAnswerShown{0, 0};
constexpr base::Vec2 kAnswerAway{2000, 2000};

} // namespace

void LevelKesianDiaTuh::OnEnable() {
    heartTrf->SetAnchoredPosition(kHeartHome);
    ShowAnswer(false);
}

void LevelKesianDiaTuh::BeginDragItem() {
    ShowAnswer(true);
}

void LevelKesianDiaTuh::EndDragItem() {
    if (kCorner.Contains(DragBoard::PlaceOf(*heartTrf))) {
        heartTrf->SetAnchoredPosition(kInCorner);
        Win(false, false);
        return;
    }
    heartTrf->SetAnchoredPosition(kHeartHome);
    ShowAnswer(false);
}

// Parked far off the board, and switched off too, so that no wide window shows it beside the
// level's frame.
void LevelKesianDiaTuh::ShowAnswer(bool shown) {
    heartImageTrf->SetAnchoredPosition(shown ? kAnswerShown : kAnswerAway);
    heartImageTrf->gameObject().SetActive(shown);
}

namespace {

// The whole board is small on screen: the corner box is far from the couple.
constexpr float kBoardScale = 0.3f;
constexpr base::Vec2 kBoardOffset{10, 285};

// A couple in the middle of the board and two more around them, all taken.
void Couples(engine::GameObject& board) {
    struct Couple {
        const char* name;
        const char* glyph;
        base::Vec2 at;
        float size;
    };
    const Couple couples[] = {{"Pasangan", "💑", {0, 0}, 760},
                              {"Pasangan2", "👫", {1150, -1150}, 520},
                              {"Pasangan3", "💏", {-250, -1900}, 520}};
    for (const Couple& c : couples) {
        engine::Image& picture = Ui::Emoji(board, c.name, c.glyph, c.at, c.size);
        Ui::WobbleEmoji(picture, c.glyph);
    }
}

// What the couple say when the heart comes their way.
engine::Transform& TakenBubble(engine::GameObject& board) {
    engine::Image& bubble = Ui::Picture(board, "Jawaban", Art::ShapeSprite(Art::Shape::Bubble),
                                        kAnswerAway, {1500, 620}, Art::Palette::Paper);
    Ui::Label(bubble.gameObject(), "Text",
              Say({"eits, kami\nudah jadian!", "whoa, we're\nalready taken!"}), {0, 30},
              {1400, 500}, {170, Art::Palette::Ink, Art::BoldFont()});
    return bubble.transform();
}

// The lonely one, small in his box in the far corner.
void LonelyCorner(engine::GameObject& board) {
    DragBoard::Tray(board, "Kotak", kCorner, base::Color{255, 248, 236, 150});
    engine::Image& lonely =
        Ui::Emoji(board, "Jomblo", "🥺", {kInCorner.x, kInCorner.y + 40}, 230);
    Ui::WobbleEmoji(lonely, "🥺");
}

void BuildKesianDiaTuh(engine::GameObject& level) {
    auto& kesian = level.AddComponent<LevelKesianDiaTuh>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(
        area, Say({"kasih hati ini\nke yang jomblo", "give this heart\nto the single one"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    Couples(board);
    LonelyCorner(board);
    kesian.heartImageTrf = &TakenBubble(board);

    // the heart, above everything it is carried over
    engine::GameObject& heart = DragBoard::DraggableEmoji(board, "Hati", "❤️", kHeartHome, 420);
    MakeDraggable(heart);
    kesian.heartTrf = &heart.transform();
}

} // namespace

REGISTER_LEVEL("Kesian Dia Tuh", BuildKesianDiaTuh);

} // namespace Wobblewit
