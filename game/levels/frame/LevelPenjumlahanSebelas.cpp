#include "LevelPenjumlahanSebelas.h"

#include "game/content/LevelLabelText.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/DragBoard.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/scenes/GameScreenContent.h"
#include "game/widgets/WidgetFactory.h"

#include <array>
#include <string>

namespace Wobblewit {

namespace {

constexpr std::array<base::Vec2, 7> kHomes{{
    {1002, -2512},
    {1278, -2751},
    {725, -3266},
    {1673, -3340},
    {2105, -2623},
    {1103, -3974},
    {807, -160},
}};
constexpr DragBoard::Box kFirstSlot{850, 1100, -1800, -1500};
constexpr DragBoard::Box kSecondSlot{1300, 1700, -1800, -1500};
constexpr base::Vec2 kFirstSnap{980, -1650};
constexpr base::Vec2 kSecondSnap{1450, -1650};
constexpr int kSeven = 3;
constexpr int kFour = 6;

} // namespace

void LevelPenjumlahanSebelas::OnEnable() {
    defaultPos.assign(bilangan.size(), {});
    for (size_t i = 0; i < bilangan.size(); ++i) {
        if (i < kHomes.size()) bilangan[i]->SetAnchoredPosition(kHomes[i]);
        defaultPos[i] = bilangan[i]->AnchoredPosition();
    }
    answer1 = kNone;
    answer2 = kNone;
}

void LevelPenjumlahanSebelas::EndDragItem() {
    for (size_t i = 0; i < bilangan.size(); ++i) {
        const base::Vec2 at = DragBoard::PlaceOf(*bilangan[i]);
        if (kFirstSlot.Contains(at))
            TakeSlot(static_cast<int>(i), kFirstSnap, answer1);
        else if (kSecondSlot.Contains(at))
            TakeSlot(static_cast<int>(i), kSecondSnap, answer2);
        else
            bilangan[i]->SetAnchoredPosition(defaultPos[i]);
    }
    if (Answered()) Win(false, false);
}

// The slot remembers the last piece put into it, even once that piece has left again.
void LevelPenjumlahanSebelas::TakeSlot(int i, base::Vec2 snap, int& answer) {
    bilangan[static_cast<size_t>(i)]->SetAnchoredPosition(snap);
    if (answer != kNone && answer != i && answer < static_cast<int>(bilangan.size()))
        bilangan[static_cast<size_t>(answer)]->SetAnchoredPosition(
            defaultPos[static_cast<size_t>(answer)]);
    answer = i;
}

bool LevelPenjumlahanSebelas::Answered() const {
    return (answer1 == kFour && answer2 == kSeven) || (answer1 == kSeven && answer2 == kFour);
}

namespace {

/// The pieces as they read, by index: only 7 and 4 make 11, and the 4 is not down there.
constexpr std::array<const char*, 7> kNumbers{"3", "1", "5", "7", "2", "0", "4"};
constexpr float kBoardScale = 0.36f;
constexpr float kPieceFont = 300;
constexpr base::Vec2 kPieceSize{230, 280};
constexpr float kLabelFont = GameScreenLayout::kLevelLabelFontSize;

struct LabelLine {
    std::string word; ///< the label's words before the number ("level ")
    float left;       ///< the left edge of the label's text, on the canvas
    float fourX;      ///< the centre of the 4 of "45"
    float fiveX;
};

// The corner label "level 45" as the game screen writes it, measured letter by letter.
LabelLine MeasureLabel() {
    LabelLine line{};
    line.word = std::string(LevelLabelText::BeforeNumber(Say(LevelLabelText::kLabel)));
    line.left = GameScreenLayout::kLevelLabelPosition.x - GameScreenLayout::kLevelLabelSize.x / 2;
    const float word = LevelUi::TextWidth(line.word, kLabelFont);
    const float four = LevelUi::TextWidth("4", kLabelFont);
    line.fourX = line.left + word + four / 2;
    line.fiveX = line.left + word + four + LevelUi::TextWidth("5", kLabelFont) / 2;
    return line;
}

// The board is placed so that piece 6, the 4, stands in the level label.
base::Vec2 BoardOffset(const LabelLine& line) {
    const base::Vec2 four{line.fourX, GameScreenLayout::kLevelLabelPosition.y};
    const base::Vec2 origin = four - kHomes[kFour] * kBoardScale;
    return origin - base::Vec2{0, 60};
}

// The words and the 5 around the piece: the label of the game screen is left blank here.
void CornerLabel(engine::GameObject& level, const LabelLine& line) {
    Ui::LabelStyle style{kLabelFont, Art::Palette::Ink, Art::WobbleFont(3),
                         platform::TextAlign::Left};
    const base::Vec2 size = GameScreenLayout::kLevelLabelSize;
    const std::string words = line.word.substr(0, line.word.find_last_not_of(' ') + 1);
    engine::Text& word =
        Ui::Label(level, "LevelPalsu", words, GameScreenLayout::kLevelLabelPosition, size, style);
    Ui::WobbleFonts(word);
    style.alignment = platform::TextAlign::Center;
    engine::Text& five =
        Ui::Label(level, "Lima", "5", {line.fiveX, GameScreenLayout::kLevelLabelPosition.y},
                  {80, size.y}, style);
    Ui::WobbleFonts(five);
}

// The sum: two slots, a plus between them and the eleven after them.
void Sum(engine::GameObject& board) {
    const base::Color slot{255, 248, 236, 160};
    DragBoard::Tray(board, "Kotak1", kFirstSlot, slot);
    DragBoard::Tray(board, "Kotak2", kSecondSlot, slot);
    const Ui::LabelStyle style{kPieceFont, Art::Palette::Ink, Art::BoldFont()};
    Ui::Label(board, "Tambah", "+", {1200, -1650}, {200, 300}, style);
    Ui::Label(board, "Hasil", "= 11", {2150, -1650}, {800, 300}, style);
}

engine::Transform& Piece(engine::GameObject& board, int i, float fontSize) {
    engine::GameObject& piece = DragBoard::DraggableText(
        board, "Angka" + std::to_string(i + 1), kNumbers[static_cast<size_t>(i)],
        kHomes[static_cast<size_t>(i)], kPieceSize, fontSize);
    MakeDraggable(piece);
    return piece.transform();
}

void BuildPenjumlahanSebelas(engine::GameObject& level) {
    auto& sebelas = level.AddComponent<LevelPenjumlahanSebelas>();
    const LabelLine line = MeasureLabel();
    CornerLabel(level, line);
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"isi kotaknya\nbiar hasilnya 11", "fill the boxes\nto make 11"}));
    engine::GameObject& board = DragBoard::Board(level, kBoardScale, BoardOffset(line));

    Sum(board);
    Ui::Emoji(area, "Mikir", "🤔", {340, -330}, 200);

    // the pieces; the 4 is written in the corner label's face and size
    for (int i = 0; i < 7; ++i) {
        const bool four = i == kFour;
        engine::Transform& piece = Piece(board, i, four ? kLabelFont / kBoardScale : kPieceFont);
        if (four) Ui::WobbleFonts(*piece.gameObject().GetComponent<engine::Text>());
        sebelas.bilangan.push_back(&piece);
    }
}

} // namespace

REGISTER_LEVEL("Penjumlahan Sebelas", BuildPenjumlahanSebelas);

} // namespace Wobblewit
