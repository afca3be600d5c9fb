#include "LevelIkanDelapanSegitiga.h"

#include "engine/Engine.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

#include <algorithm>

namespace Wobblewit {

namespace {

// The three boxes along the top share their height.
constexpr float kBoxBottom = 570;
constexpr float kBoxTop = 1300;
constexpr float kJoinSeconds = 1;

struct PairPlace {
    float left, right;
    base::Vec3 firstEnd, secondEnd;
};
constexpr std::array<PairPlace, 3> kPairs{{
    {-1300, -520, {-892, 955, 0}, {-930, 955, 0}},
    {-380, 415, {20, 955, 0}, {-20, 955, 0}},
    {550, 1350, {930, 955, 0}, {910, 955, 0}},
}};

/// Where the six numbers lie at the start, in the order of Items().
constexpr std::array<base::Vec3, 6> kHomes{{
    {-750, -456, 0},
    {-390, -645, 0},
    {-102, 75, 0},
    {116, -360, 0},
    {483, 75, 0},
    {597, -390, 0},
}};

} // namespace

std::array<engine::Transform*, 6> LevelIkanDelapanSegitiga::Items() const {
    return {item2_1, item2_2, item3_1, item3_2, item7_1, item7_2};
}

// A slide still running from before is stopped, so that it cannot carry a number away from
// its new start.
void LevelIkanDelapanSegitiga::OnEnable() {
    ++activations;
    const auto items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Engine::Current().tweens().Kill(items[i]->gameObject());
        items[i]->localScale = {1, 1, 1};
        items[i]->localPosition = kHomes[i];
    }
    corrects = {};
}

bool LevelIkanDelapanSegitiga::CheckBox(const engine::Transform* trf, float xLeft, float xRight,
                                        float yTop, float yBottom) const {
    return DragBoard::Box{xLeft, xRight, yBottom, yTop}.Contains(DragBoard::PlaceOf(*trf));
}

void LevelIkanDelapanSegitiga::EndDragItem() {
    const auto items = Items();
    engine::TweenHandle lastTurn;
    bool joined = false;
    for (int pair = 0; pair < 3; ++pair) {
        const PairPlace& place = kPairs[static_cast<size_t>(pair)];
        engine::Transform* first = items[static_cast<size_t>(2 * pair)];
        engine::Transform* second = items[static_cast<size_t>(2 * pair + 1)];
        if (!CheckBox(first, place.left, place.right, kBoxTop, kBoxBottom) ||
            !CheckBox(second, place.left, place.right, kBoxTop, kBoxBottom))
            continue;
        corrects[static_cast<size_t>(pair)] = true;
        lastTurn = JoinPair(pair);
        joined = true;
    }
    SendHomeWhatIsOutOfReach();
    if (!std::all_of(corrects.begin(), corrects.end(), [](bool c) { return c; })) return;

    // One win per drop, when its slides end; the cover is up meanwhile.
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->ShowWinDelayEarlier();
    if (!joined) {
        // Only a drop after the win finds every mark set and no pair in its box; it must not
        // leave the cover up with nothing to follow.
        Win(false, false);
        return;
    }
    const int activation = activations;
    lastTurn.OnComplete([this, activation] {
        if (isActiveAndEnabled() && activation == activations) Win(false, false);
    });
}

engine::TweenHandle LevelIkanDelapanSegitiga::JoinPair(int pair) {
    const PairPlace& place = kPairs[static_cast<size_t>(pair)];
    const auto items = Items();
    engine::GameObject& first = items[static_cast<size_t>(2 * pair)]->gameObject();
    engine::GameObject& second = items[static_cast<size_t>(2 * pair + 1)]->gameObject();
    auto& tweens = engine::Engine::Current().tweens();
    tweens.LocalMove(first, place.firstEnd, kJoinSeconds);
    tweens.LocalMove(second, place.secondEnd, kJoinSeconds);
    return tweens.ScaleX(second, -1, kJoinSeconds);
}

// A number dropped under the game's bars or beside the frame goes back to its start.
void LevelIkanDelapanSegitiga::SendHomeWhatIsOutOfReach() {
    const auto items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (!DragBoard::WithinReach(*items[i])) items[i]->localPosition = kHomes[i];
}

namespace {

constexpr float kBoardScale = 0.4f;
constexpr base::Vec2 kBoardOffset{-10, -190};
constexpr float kDigitFont = 500;
constexpr base::Vec2 kDigitSize{320, 440};

// A box along the top with what it should become written in it, and its picture if any.
void Box(engine::GameObject& board, const char* name, const PairPlace& place, const Said& caption,
         const char* glyph = nullptr) {
    const DragBoard::Box box{place.left, place.right, kBoxBottom, kBoxTop};
    engine::GameObject& tray = DragBoard::Tray(board, name, box, base::Color{255, 248, 236, 120});
    const float captionX = glyph ? 60 : 0;
    if (glyph) Ui::Emoji(tray, "Gambar", glyph, {-250, 260}, 150);
    Ui::Label(tray, "Nama", Say(caption), {captionX, 260}, {520, 150},
              {110, Art::Palette::Ink, Art::BoldFont()});
}

engine::Transform& Digit(engine::GameObject& board, const char* name, const char* digit,
                         const base::Vec3& at, base::Color color) {
    engine::GameObject& item =
        DragBoard::DraggableText(board, name, digit, {at.x, at.y}, kDigitSize, kDigitFont);
    item.GetComponent<engine::Text>()->color = color;
    MakeDraggable(item);
    return item.transform();
}

void BuildIkanDelapanSegitiga(engine::GameObject& level) {
    auto& ikan = level.AddComponent<LevelIkanDelapanSegitiga>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(
        area, Say({"bikin ikan, angka 8,\nsama segitiga!", "make a fish, an 8\nand a triangle!"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    // the three boxes
    {
        Box(board, "KotakIkan", kPairs[0], {"ikan", "fish"}, "🐟");
        Box(board, "KotakDelapan", kPairs[1], {"angka 8", "number 8"});
        Box(board, "KotakSegitiga", kPairs[2], {"segitiga", "triangle"}, "🔺");
    }

    // the six numbers, the twins in one colour
    {
        ikan.item2_1 = &Digit(board, "Dua1", "2", kHomes[0], Art::Palette::Blue);
        ikan.item2_2 = &Digit(board, "Dua2", "2", kHomes[1], Art::Palette::Blue);
        ikan.item3_1 = &Digit(board, "Tiga1", "3", kHomes[2], Art::Palette::Red);
        ikan.item3_2 = &Digit(board, "Tiga2", "3", kHomes[3], Art::Palette::Red);
        ikan.item7_1 = &Digit(board, "Tujuh1", "7", kHomes[4], Art::Palette::Purple);
        ikan.item7_2 = &Digit(board, "Tujuh2", "7", kHomes[5], Art::Palette::Purple);
    }
}

} // namespace

REGISTER_LEVEL("Ikan Delapan Segitiga", BuildIkanDelapanSegitiga);

} // namespace Wobblewit
