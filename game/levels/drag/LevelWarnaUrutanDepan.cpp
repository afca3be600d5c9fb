/*
 * Runs a colour-order puzzle in which the last button lies hidden under the third. Red, blue and
 * green taps each move answerCount on by one, and yellow wins only once all three have counted. A
 * wrong tap costs a life and puts the whole level back to its start, green button included.
 * Dragging is separate from the count: EndDragItem decides whether green stays aside, and TapGreen
 * then reads its position to see whether a tap still counts.
 */
#include "LevelWarnaUrutanDepan.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/ColourWords.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/WidgetFactory.h"

namespace Wobblewit {

namespace {

constexpr base::Vec2 kGreenHome{0, 0};
// Left, right, bottom and top in board units. Green's home at {0, 0} lies outside, so a drop back
// at home is never taken for one put aside.
constexpr DragBoard::Box kAside{-960, -380, -270, 270};
// Red, blue and green take turns 0, 1 and 2, so the count stands at 3 when yellow is due.
constexpr int kYellowTurn = 3;

} // namespace

void LevelWarnaUrutanDepan::OnEnable() {
    ResetColor();
    OnTap(redBtn, "redBtn", [this] { Advance(0); });
    OnTap(blueBtn, "blueBtn", [this] { Advance(1); });
    OnTap(greenBtn, "greenBtn", [this] { TapGreen(); });
    OnTap(yellowBtn, "yellowBtn", [this] {
        if (answerCount == kYellowTurn)
            Win(false, false);
        else
            Wrong();
    });
}

void LevelWarnaUrutanDepan::ResetColor() {
    // Yellow is covered again here, so after a mistake the player has to drag green away once
    // more.
    green->SetAnchoredPosition(kGreenHome);
    redGmb->SetActive(true);
    greenGmb->SetActive(true);
    yellowGmb->SetActive(false);
    answerCount = 0;
}

// Red then green: the count is 1 but green's turn is 2, so the try fails. A second tap on red
// fails too, as its turn 0 has passed.
void LevelWarnaUrutanDepan::Advance(int turn) {
    if (answerCount == turn)
        ++answerCount;
    else
        Wrong();
}

void LevelWarnaUrutanDepan::Wrong() {
    Lose();
    ResetColor();
}

// Moved aside, the green button counts for nothing.
void LevelWarnaUrutanDepan::TapGreen() {
    // The exact comparison works because home is only ever set from this same constant, never
    // reached by arithmetic.
    const base::Vec2 at = green->AnchoredPosition();
    if (at.x != kGreenHome.x || at.y != kGreenHome.y) return;
    Advance(2);
}

// The count is left alone, so green may be moved at any time. Moved before its turn, it has to be
// dropped outside the tray, which sends it home, before its tap counts again.
void LevelWarnaUrutanDepan::EndDragItem() {
    if (!kAside.Contains(DragBoard::PlaceOf(*green))) {
        green->SetAnchoredPosition(kGreenHome);
        return;
    }
    PlayBubble();
    redGmb->SetActive(false);
    greenGmb->SetActive(false);
    yellowGmb->SetActive(true);
}

namespace {

constexpr float kBoardScale = 0.5f;
constexpr base::Vec2 kBoardOffset{0, -160};
constexpr base::Vec2 kColourSize{520, 300};

// The friend on the right: puzzled while three colours show, pleased once four do.
void Friend(engine::GameObject& board, LevelWarnaUrutanDepan& level) {
    engine::Image& puzzled = Ui::Emoji(board, "Bingung", "🤔", {760, -60}, 300);
    Ui::WobbleEmoji(puzzled, "🤔");
    level.redGmb = &puzzled.gameObject();
    engine::Image& bubble = Ui::Picture(board, "Tanya", Art::ShapeSprite(Art::Shape::Bubble),
                                        {700, 330}, {560, 300}, Art::Palette::Paper);
    Ui::Label(bubble.gameObject(), "Text", Say({"kok cuma\n3 warna?", "only\n3 colors?"}), {0, 20},
              {500, 240}, {84, Art::Palette::Ink, Art::BoldFont()});
    level.greenGmb = &bubble.gameObject();

    engine::GameObject& pleased = Ui::Node(board, "Ketemu", {730, 100}, {600, 700});
    engine::Image& face = Ui::Emoji(pleased, "Muka", "😃", {30, -160}, 300);
    Ui::WobbleEmoji(face, "😃");
    engine::Image& said = Ui::Picture(pleased, "Kata", Art::ShapeSprite(Art::Shape::Bubble),
                                      {-30, 230}, {560, 300}, Art::Palette::Paper);
    Ui::Label(said.gameObject(), "Text", Say({"oh, ada 4\nternyata!", "oh, there\nare 4!"}),
              {0, 20}, {500, 240}, {84, Art::Palette::Ink, Art::BoldFont()});
    level.yellowGmb = &pleased;
}

void BuildWarnaUrutanDepan(engine::GameObject& level) {
    // The fields are filled in below. ResetColor uses green and the three friend objects without a
    // null check, so all of them must be set before the level is enabled.
    auto& warna = level.AddComponent<LevelWarnaUrutanDepan>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"pencet warnanya urut:\nmerah, biru, hijau, kuning",
                                 "press the colors in order:\nred, blue, green, yellow"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, kBoardOffset);

    // the place beside the buttons where the green one can be put
    DragBoard::Tray(board, "Samping", kAside, base::Color{255, 248, 236, 90});
    Friend(board, warna);

    // red and blue on top; yellow hidden under green
    {
        warna.redBtn = &Ui::Button(board, "Merah", Say(ColourWords::kRed), {-420, 620}, kColourSize,
                                   Art::Palette::Red);
        warna.blueBtn = &Ui::Button(board, "Biru", Say(ColourWords::kBlue), {420, 620}, kColourSize,
                                    Art::Palette::Blue);
        // Yellow shares green's place and size and is made first, so that green covers it
        // completely.
        warna.yellowBtn = &Ui::Button(board, "Kuning", Say(ColourWords::kYellow), kGreenHome,
                                      kColourSize, Art::Palette::Yellow);
        warna.greenBtn = &Ui::Button(board, "Hijau", Say(ColourWords::kGreen), kGreenHome,
                                     kColourSize, Art::Palette::Green);
        MakeDraggable(warna.greenBtn->gameObject());
        warna.green = &warna.greenBtn->transform();
    }
}

} // namespace

REGISTER_LEVEL("Warna Urutan Depan", BuildWarnaUrutanDepan);

} // namespace Wobblewit
