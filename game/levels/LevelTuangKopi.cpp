#include "LevelTuangKopi.h"

#include "LevelRegistry.h"
#include "engine/Engine.h"
#include "game/scenes/LevelFactory.h"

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

constexpr engine::Color kCoffee{111, 66, 38, 255};
constexpr engine::Color kCup{250, 250, 250, 255};

void BuildTuangKopi(engine::GameObject& level) {
    auto& kopi = level.AddComponent<LevelTuangKopi>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "tuang kopinya\nke gelas dong!");
    engine::GameObject& picture = LevelUi::PictureArea(area, -560);

    // the pot on the left, turning about its middle
    {
        engine::GameObject& teko = Ui::Node(picture, "Teko", {-200, 150}, {360, 360});
        Ui::WobbleEmoji(Ui::Emoji(teko, "Gambar", "🫖", {0, 0}, 340), "🫖");
        kopi.tekoTrf = &teko.transform();
    }

    // the empty cup on the right, lower down
    {
        engine::GameObject& gelas = Ui::Node(picture, "Gelas", {220, -260}, {300, 280});
        Ui::Picture(gelas, "Gagang", Art::ShapeSprite(Art::Shape::Circle), {120, 10}, {130, 130},
                    kCup);
        Ui::Picture(gelas, "Badan", Art::ShapeSprite(Art::Shape::Button), {0, 0}, {250, 260}, kCup);
        Ui::Picture(gelas, "Tatakan", Art::ShapeSprite(Art::Shape::Bar), {0, -140}, {340, 40},
                    Art::Palette::Orange);
    }

    // the poured coffee: a stream from the spout and a full cup, shown by the pour
    {
        engine::GameObject& tuang = Ui::Node(picture, "Kopi", {0, 0}, {1000, 900});
        engine::Image& stream = Ui::Picture(tuang, "Aliran", Art::ShapeSprite(Art::Shape::Plain),
                                            {150, -30}, {36, 380}, kCoffee);
        stream.transform().localRotation = 12;
        Ui::Picture(tuang, "Isi", Art::ShapeSprite(Art::Shape::Button), {220, -180}, {210, 70},
                    kCoffee);
        Ui::WobbleEmoji(Ui::Emoji(tuang, "Uap", "♨️", {220, -20}, 110), "♨️");
        kopi.kopiGmb = &tuang;
    }
}

} // namespace

REGISTER_LEVEL("Tuang Kopi", BuildTuangKopi);

} // namespace Wobblewit
