#include "LevelTuangKopi.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

#include <algorithm>

namespace Wobblewit {

namespace {
/// Past what gravity alone gives at rest: the phone has to be swung over.
constexpr float kPourPull = 1.0f;
/// How far the pot leans at a full pour, in degrees.
constexpr float kFullLean = 45;
} // namespace

void LevelTuangKopi::OnEnable() {
    isDone = false;
    if (kopiGmb) kopiGmb->SetActive(false);
    LeanPot(0);
}

void LevelTuangKopi::Update() {
    if (isDone) return;
    const float sideways = engine::Input::acceleration().x;
    LeanPot(sideways);
    if (sideways <= kPourPull) return;
    PlaySfx("Water");
    isDone = true;
    if (kopiGmb) kopiGmb->SetActive(true);
    LeanPot(kPourPull);
    Win(true, false);
}

void LevelTuangKopi::LeanPot(float sideways) {
    if (tekoTrf) tekoTrf->localRotation = -kFullLean * std::clamp(sideways, -1.f, 1.f);
}

namespace {

constexpr base::Color kCoffee{111, 66, 38, 255};
constexpr base::Color kCup{250, 250, 250, 255};
constexpr base::Vec2 kPotAt{-230, 210};
/// Under the spout of the leaning pot.
constexpr base::Vec2 kCupAt{-20, -250};
constexpr base::Vec2 kSpoutAtFullLean{-105, 110};

void BuildTuangKopi(engine::GameObject& level) {
    auto& kopi = level.AddComponent<LevelTuangKopi>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area,
                      Say({"tuang kopinya\nke gelas dong!", "pour the coffee\ninto the cup!"}));
    engine::GameObject& picture = LevelUi::PictureArea(area, -560);

    // the pot up on the left, turning about its middle
    {
        engine::GameObject& teko = Ui::Node(picture, "Teko", kPotAt, {360, 360});
        Ui::WobbleEmoji(Ui::Emoji(teko, "Gambar", "🫖", {0, 0}, 340), "🫖");
        kopi.tekoTrf = &teko.transform();
    }

    // the empty cup below it on its saucer
    {
        engine::GameObject& gelas = Ui::Node(picture, "Gelas", kCupAt, {300, 280});
        Ui::Picture(gelas, "Gagang", Art::ShapeSprite(Art::Shape::Circle), {120, 10}, {130, 130},
                    kCup);
        Ui::Picture(gelas, "Badan", Art::ShapeSprite(Art::Shape::Button), {0, 0}, {250, 260}, kCup);
        Ui::Picture(gelas, "Tatakan", Art::ShapeSprite(Art::Shape::Bar), {0, -140}, {340, 40},
                    Art::Palette::Orange);
    }

    // the poured coffee: a stream from the spout into the cup, and the cup full and hot
    {
        engine::GameObject& tuang = Ui::Node(picture, "Kopi", {0, 0}, {1000, 900});
        const float surface = kCupAt.y + 80;
        Ui::Picture(tuang, "Aliran", Art::ShapeSprite(Art::Shape::Bar),
                    {kSpoutAtFullLean.x, (kSpoutAtFullLean.y + surface) / 2},
                    {34, kSpoutAtFullLean.y - surface}, kCoffee);
        Ui::Picture(tuang, "Isi", Art::ShapeSprite(Art::Shape::Plain), {kCupAt.x, surface},
                    {196, 44}, kCoffee);
        Ui::WobbleEmoji(Ui::Emoji(tuang, "Uap", "♨️", {kCupAt.x + 60, surface + 110}, 110),
                        "♨️");
        kopi.kopiGmb = &tuang;
    }
}

} // namespace

REGISTER_LEVEL("Tuang Kopi", BuildTuangKopi);

} // namespace Wobblewit
