/*
 * Polls the accelerometer every frame until one reading is strong enough, then wins once per
 * visit.
 */
#include "LevelKocokHape.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {
/// On the squared length of the reading; a phone at rest reads 1.
constexpr float kShakeSquared = 5;
} // namespace

void LevelKocokHape::OnEnable() {
    // Cleared at each enable, or a level entered again after a win would ignore every shake.
    isWin = false;
}

void LevelKocokHape::Update() {
    if (isWin) return;
    const base::Vec3 g = engine::Input::acceleration();
    // Comparing squares saves a root and treats all directions alike: (2, 0, 0) gives 4 and is
    // ignored, (2, 1, 0.5) gives 5.25 and wins.
    if (g.x * g.x + g.y * g.y + g.z * g.z < kShakeSquared) return;
    // Set before the win, so later frames of the same shake return early.
    isWin = true;
    Win(true, false);
}

namespace {

void BuildKocokHape(engine::GameObject& level) {
    // The reference isn't kept, because this level has no buttons or pictures to wire to it.
    level.AddComponent<LevelKocokHape>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area,
                      Say({"minuman ini harus dikocok\nsebelum diminum!",
                           "this drink must be shaken\nbefore you drink it!"}),
                      LevelUi::kQuestionY, 64);
    engine::GameObject& picture = LevelUi::PictureArea(area, -560);

    // the drink, with its note
    {
        Ui::WobbleEmoji(Ui::Emoji(picture, "Minuman", "🧋", {0, 20}, 460), "🧋");
        engine::GameObject& note =
            Ui::Panel(picture, "Catatan", {250, -300}, {360, 130}, Art::Palette::Yellow);
        Ui::Label(note, "Text", Say({"KOCOK DULU!", "SHAKE FIRST!"}), {0, 0}, {340, 110},
                  {52, Art::Palette::Ink, Art::BoldFont()});
    }
}

} // namespace

REGISTER_LEVEL("Kocok Hape", BuildKocokHape);

} // namespace Wobblewit
