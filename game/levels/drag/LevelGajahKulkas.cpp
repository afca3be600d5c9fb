#include "LevelGajahKulkas.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/EventTriggerButton.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit {

namespace {

constexpr base::Vec2 kElephantHome{535, -835};
constexpr float kElephantScale = 2.5f;
/// Small enough for the fridge; the pinch stops here.
constexpr float kFitsScale = 1.5f;
// At its starting scale the elephant is plainly wider than the fridge; at the scale that
// fits, it is a little narrower.
constexpr float kElephantSize = 460;
constexpr DragBoard::Box kInside{-1000, -300, 0, 1200};

} // namespace

void LevelGajahKulkas::OnEnable() {
    ShowFridge(false);
    isWin = false;
    gajahTrf->gameObject().SetActive(true);
    gajahTrf->localScale = {kElephantScale, kElephantScale, kElephantScale};
    gajahTrf->SetAnchoredPosition(kElephantHome);
    OnTap(kulkasTutupBtn, "kulkasTutupBtn", [this] { OpenFridge(); });
    OnTap(kulkasBukaBtn, "kulkasBukaBtn", [this] { CloseFridge(); });
}

// An elephant left where no finger reaches it walks back to its place.
void LevelGajahKulkas::EndDragItem() {
    if (!DragBoard::WithinReach(*gajahTrf)) gajahTrf->SetAnchoredPosition(kElephantHome);
}

void LevelGajahKulkas::OpenFridge() {
    ShowFridge(true);
}

// Only shutting the door on a small elephant inside puts it away.
void LevelGajahKulkas::CloseFridge() {
    ShowFridge(false);
    if (isWin || !ElephantFits()) return;
    isWin = true;
    gajahTrf->gameObject().SetActive(false);
    gajahTrf->SetAnchoredPosition(kElephantHome);
    Win(false, false);
}

void LevelGajahKulkas::ShowFridge(bool open) {
    kulkasTutup->SetActive(!open);
    kulkasBuka->SetActive(open);
    kulkasState = open;
}

bool LevelGajahKulkas::ElephantFits() const {
    return gajahTrf->localScale.x <= kFitsScale && kInside.Contains(DragBoard::PlaceOf(*gajahTrf));
}

namespace {

constexpr float kBoardScale = 0.42f;
constexpr base::Vec2 kBoardOffset{45, -165};
constexpr base::Vec2 kFridgeAt{-650, 600};
constexpr base::Vec2 kFridgeSize{760, 1300};
constexpr base::Color kFridgeWhite{236, 244, 250, 255};
constexpr base::Color kFridgeInside{196, 226, 244, 255};
constexpr base::Color kFridgeLine{150, 170, 190, 255};

// A tap on the whole fridge, with the press feedback of every button.
engine::Button& FridgeButton(engine::GameObject& fridge) {
    fridge.AddComponent<Fernhollow::EventTriggerButton>();
    return fridge.AddComponent<engine::Button>();
}

engine::GameObject& Fridge(engine::GameObject& board, std::string name, base::Color body) {
    return Ui::Picture(board, std::move(name), Art::ShapeSprite(Art::Shape::Panel), kFridgeAt,
                       kFridgeSize, body)
        .gameObject();
}

void Bar(engine::GameObject& parent, std::string name, base::Vec2 at, base::Vec2 size,
         base::Color color) {
    Ui::Picture(parent, std::move(name), Art::ShapeSprite(Art::Shape::Bar), at, size, color);
}

// The closed fridge: two doors and their handles.
engine::GameObject& ClosedFridge(engine::GameObject& board, LevelGajahKulkas& level) {
    engine::GameObject& closed = Fridge(board, "KulkasTutup", kFridgeWhite);
    closed.GetComponent<engine::Image>()->raycastTarget = true;
    Bar(closed, "Garis", {0, 230}, {720, 16}, kFridgeLine);
    Bar(closed, "GaganganAtas", {290, 400}, {40, 200}, kFridgeLine);
    Bar(closed, "GaganganBawah", {290, 60}, {40, 260}, kFridgeLine);
    level.kulkasTutupBtn = &FridgeButton(closed);
    return closed;
}

// The open fridge: the shelves inside and the door swung out to the left.
engine::GameObject& OpenFridge(engine::GameObject& board, LevelGajahKulkas& level) {
    engine::GameObject& open = Fridge(board, "KulkasBuka", kFridgeInside);
    open.GetComponent<engine::Image>()->raycastTarget = true;
    for (int shelf = 0; shelf < 3; ++shelf)
        Bar(open, "Rak" + std::to_string(shelf + 1), {0, 330 - 330 * static_cast<float>(shelf)},
            {680, 18}, kFridgeLine);
    Ui::Emoji(open, "Dingin", "❄️", {-230, 480}, 120);
    engine::Image& door = Ui::Picture(open, "Pintu", Art::ShapeSprite(Art::Shape::Panel), {-470, 0},
                                      {200, 1300}, kFridgeWhite);
    door.raycastTarget = true;
    level.kulkasBukaBtn = &FridgeButton(open);
    return open;
}

void BuildGajahKulkas(engine::GameObject& level) {
    auto& gajah = level.AddComponent<LevelGajahKulkas>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(
        area, Say({"masukin gajahnya\nke dalam kulkas!", "put the elephant\nin the fridge!"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    gajah.kulkasTutup = &ClosedFridge(board, gajah);
    gajah.kulkasBuka = &OpenFridge(board, gajah);

    // the elephant, far too big for the fridge
    engine::GameObject& elephant =
        DragBoard::DraggableEmoji(board, "Gajah", "🐘", kElephantHome, kElephantSize);
    MakeDraggable(elephant);
    MakeZoomable(elephant, kFitsScale, kElephantScale);
    gajah.gajahTrf = &elephant.transform();
}

} // namespace

REGISTER_LEVEL("Gajah Kulkas", BuildGajahKulkas);

} // namespace Wobblewit
