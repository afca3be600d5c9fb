/*
 * Counts kicks on a figure while the board shows numbers from a list that need not match the real
 * count. The player has to keep count and press the done button after exactly the right number of
 * kicks. The builder at the end creates the scene and fills the component's pointers, which
 * OnEnable uses without a null check, so they must be set before the level is enabled.
 */
#include "LevelTendangAnu.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/BangTigorPicture.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"
#include "game/widgets/EventTriggerButton.h"

#include <string>

namespace Wobblewit {

namespace {

constexpr int kKicksToWin = 15;
// The button appears two kicks before the goal, so its arrival is no sign that the count is
// reached: pressing it at 13 or 14 loses.
constexpr int kKickThatShowsDone = 13;
constexpr float kFlashSeconds = 0.15f;

} // namespace

void LevelTendangAnu::OnEnable() {
    ResetCount();
    tendangGmb->SetActive(false);
    // A kick sounds as a punch, not as a tap.
    OnSilentTap(bangTigorBtn, "bangTigorBtn", [this] { Kick(); });
    OnTap(udahBtn, "udahBtn", [this] { Done(); });
}

// Entry 0 is what the board shows before the first kick, so randomNumber must not be empty.
void LevelTendangAnu::ResetCount() {
    realCount = 0;
    countTxt->text = std::to_string(randomNumber[0]);
    udahBtn->gameObject().SetActive(false);
}

void LevelTendangAnu::Kick() {
    PlaySfx("Punch");
    ++realCount;
    // The list is indexed by the real count, and once it runs out the board shows the true number,
    // which also keeps the index in range.
    const int shown = realCount < static_cast<int>(randomNumber.size())
                          ? randomNumber[static_cast<std::size_t>(realCount)]
                          : realCount;
    countTxt->text = std::to_string(shown);
    if (realCount == kKickThatShowsDone) udahBtn->gameObject().SetActive(true);
    // Without this, a second kick within 0.15 seconds would have its flash switched off early by
    // the end of the first one's wait.
    StopSequence(flash_);
    flash_ = StartSequence(FlashCor());
}

void LevelTendangAnu::Done() {
    // Just the exact count wins; a 16th kick is already too many.
    if (realCount == kKicksToWin) {
        Win(false, false);
        return;
    }
    Lose();
    // A wrong answer starts the count again from zero and hides the button, so another 13 kicks
    // are needed to bring it back.
    ResetCount();
}

engine::Sequence LevelTendangAnu::FlashCor() {
    tendangGmb->SetActive(true);
    co_await engine::Seconds(kFlashSeconds);
    tendangGmb->SetActive(false);
}

namespace {

namespace Picture = BangTigorPicture;

constexpr float kFloorY = -560;
constexpr float kFigureScale = 1.6f;
constexpr float kFigureX = -200;
constexpr float kSideX = 300;

// Bang Tigor as the kick target: all of him takes the kicks and squashes under each one.
void BuildTarget(LevelTendangAnu& tendang, engine::GameObject& area) {
    // The scale also stretches the distance from the figure's origin to its feet, so that distance
    // is multiplied by 1.6 before the origin is placed; otherwise the feet would miss the floor
    // line.
    const float feetAt = kFloorY - Picture::kFeetY * kFigureScale;
    engine::GameObject& figure = Picture::Draw(area, "BangTigor", {kFigureX, feetAt});
    figure.transform().localScale = {kFigureScale, kFigureScale, 1};
    figure.AddComponent<engine::Image>().color = base::Color::Clear();
    tendang.bangTigorBtn = &figure.AddComponent<engine::Button>();
    figure.AddComponent<Fernhollow::EventTriggerButton>();
    engine::Image& flash = Ui::Emoji(figure, "Dug", "💥", Picture::kAnuAt, 110);
    tendang.tendangGmb = &flash.gameObject();
}

// The counter board on the right: a caption and the number it claims.
void BuildCounter(LevelTendangAnu& tendang, engine::GameObject& area) {
    engine::GameObject& board = Ui::Panel(area, "Papan", {kSideX, 110}, {360, 330});
    Ui::Label(board, "Judul", Say({"tendangan", "kicks"}), {0, 100}, {320, 80}, {54});
    tendang.countTxt = &Ui::Label(board, "Hitungan", "0", {0, -30}, {320, 190},
                                  {170, Art::Palette::Red, Art::BoldFont()});
    // the kicking foot, turned to face him
    Ui::Emoji(area, "Kaki", "🦶", {kSideX - 30, -150}, 140).transform().localScale = {-1, 1, 1};
}

void BuildTendangAnu(engine::GameObject& level) {
    auto& tendang = level.AddComponent<LevelTendangAnu>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(
        area, Say({"tendang anunya bang tigor\n15 kali!", "kick bang tigor's thingy\n15 times!"}));

    // the floor and Bang Tigor standing on it
    {
        Ui::Picture(area, "Lantai", Art::ShapeSprite(Art::Shape::Bar), {0, kFloorY}, {1000, 24},
                    Art::Palette::Ink);
        BuildTarget(tendang, area);
        Picture::NameUnder(area, kFigureX, kFloorY);
    }

    // the counter and the done button below it
    {
        BuildCounter(tendang, area);
        tendang.udahBtn = &Ui::Button(area, "Udah", Say({"udah", "done"}), {kSideX, -400},
                                      {320, 160}, Art::Palette::Green);
    }
}

} // namespace

REGISTER_LEVEL("Tendang Anu", BuildTendangAnu);

} // namespace Wobblewit
