#include "LevelDihatiku.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit {

namespace {

constexpr base::Vec2 kKamuHome{-2190, -1467};
constexpr DragBoard::Box kHeart{-1230, -140, -420, -70};
constexpr base::Vec2 kInHeart{-660, -250};

} // namespace

void LevelDihatiku::OnEnable() {
    kamuRTrf->SetAnchoredPosition(kKamuHome);
}

// A miss leaves the word where it fell, unless it fell out of reach.
void LevelDihatiku::EndDragItem() {
    if (kHeart.Contains(DragBoard::PlaceOf(*kamuRTrf))) {
        kamuRTrf->SetAnchoredPosition(kInHeart);
        Win(false, false);
        return;
    }
    if (!DragBoard::WithinReach(*kamuRTrf)) kamuRTrf->SetAnchoredPosition(kKamuHome);
}

namespace {

constexpr float kBoardScale = 0.42f;
constexpr base::Vec2 kBoardOffset{546, 139};

// A place "kamu" might live, with its name under it.
void Place(engine::GameObject& board, const char* name, const char* glyph, const Said& caption,
           base::Vec2 at, float size) {
    engine::Image& picture = Ui::Emoji(board, name, glyph, at, size);
    Ui::WobbleEmoji(picture, glyph);
    Ui::Label(picture.gameObject(), "Nama", Say(caption), {0, -size / 2 - 70}, {700, 150},
              {120, Art::Palette::Ink, Art::BoldFont()});
}

// The heart is drawn over the place that counts and no larger, a little wide, so that "kamu"
// dropped anywhere on it goes in: the picture's heart fills 89 % of its width and 82 % of
// its height.
constexpr float kHeartSize = 420;
constexpr float kHeartWidening = 1.25f;

void Heart(engine::GameObject& board) {
    const base::Vec2 at = kHeart.Centre();
    engine::Image& heart = Ui::Emoji(board, "Hatiku", "❤️", at, kHeartSize);
    heart.transform().localScale = {kHeartWidening, 1, 1};
    Ui::WobbleEmoji(heart, "❤️");
    Ui::Label(board, "NamaHatiku", Say({"hatiku", "my heart"}), {at.x, at.y - kHeartSize / 2 - 60},
              {700, 150}, {120, Art::Palette::Ink, Art::BoldFont()});
}

engine::GameObject& KamuCard(engine::GameObject& board) {
    engine::GameObject& card =
        Ui::Panel(board, "Kamu", kKamuHome, {520, 230}, Art::Palette::Yellow);
    Ui::Label(card, "Text", Say({"kamu", "you"}), {0, 0}, {480, 210},
              {150, Art::Palette::Ink, Art::BoldFont()});
    return card;
}

void BuildDihatiku(engine::GameObject& level) {
    auto& dihatiku = level.AddComponent<LevelDihatiku>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"rumah kamu\ndi mana sih?", "so where\ndo you live?"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    // the places: a house, a boarding house and my heart
    {
        Place(board, "Rumah", "🏠", {"rumah", "house"}, {-2080, -80}, 560);
        Place(board, "Kos", "🏢", {"kos", "dorm"}, {-1050, -1290}, 520);
        Heart(board);
    }

    engine::GameObject& kamu = KamuCard(board);
    MakeDraggable(kamu);
    dihatiku.kamuRTrf = &kamu.transform();
}

} // namespace

REGISTER_LEVEL("Dihatiku", BuildDihatiku);

} // namespace Wobblewit
