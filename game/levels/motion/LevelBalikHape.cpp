#include "LevelBalikHape.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {
/// Gravity along the top edge: the phone stands upside down.
constexpr float kUpsideDownPull = 0.9f;
} // namespace

void LevelBalikHape::OnEnable() {
    isWin = false;
    for (auto [decoy, field] : {std::pair{option1Btn, "option1Btn"},
                                {option2Btn, "option2Btn"},
                                {option3Btn, "option3Btn"},
                                {option4Btn, "option4Btn"}})
        OnTap(decoy, field, [this] { Lose(); });
}

// Once the last life is gone the lose panel stays the answer, however the phone is held.
void LevelBalikHape::Update() {
    if (isWin || engine::Input::acceleration().y <= kUpsideDownPull) return;
    if (LevelManager* levels = LevelManager::Instance(); levels && levels->health <= 0) return;
    isWin = true;
    Win(false, false);
}

namespace {

constexpr base::Color kSky{170, 220, 255, 255};

// A sunny house drawn upside down: the sky below, the grass above.
void UpsideDownScene(engine::GameObject& picture) {
    engine::GameObject& scene = Ui::Node(picture, "Pemandangan", {0, 0}, {760, 480});
    scene.transform().localRotation = 180;
    Ui::Picture(scene, "Langit", Art::ShapeSprite(Art::Shape::Panel), {0, 0}, {760, 480}, kSky);
    Ui::Picture(scene, "Rumput", Art::ShapeSprite(Art::Shape::Bar), {0, -190}, {740, 90},
                Art::Palette::Green);
    Ui::WobbleEmoji(Ui::Emoji(scene, "Matahari", "☀️", {-250, 130}, 150), "☀️");
    Ui::WobbleEmoji(Ui::Emoji(scene, "Rumah", "🏠", {20, -60}, 240), "🏠");
    Ui::WobbleEmoji(Ui::Emoji(scene, "Pohon", "🌳", {240, -80}, 200), "🌳");
    Ui::WobbleEmoji(Ui::Emoji(scene, "Awan", "☁️", {200, 160}, 120), "☁️");
}

void BuildBalikHape(engine::GameObject& level) {
    auto& balik = level.AddComponent<LevelBalikHape>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"yah, gambarnya kebalik!\nbenerin dong",
                                 "uh oh, it's upside down!\nfix it, will ya"}));

    // the upside-down picture
    UpsideDownScene(LevelUi::PictureArea(area));

    // four ways to fix it that fix nothing
    {
        const auto options = LevelUi::Options(
            area, {Say({"putar kiri", "turn left"}), Say({"putar kanan", "turn right"}),
                   Say({"balik gambar", "flip it"}), Say({"biarin aja", "leave it"})});
        balik.option1Btn = options[0];
        balik.option2Btn = options[1];
        balik.option3Btn = options[2];
        balik.option4Btn = options[3];
    }
}

} // namespace

REGISTER_LEVEL("Balik Hape", BuildBalikHape);

} // namespace Wobblewit
