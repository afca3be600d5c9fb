#include "LevelBalikKeMenu.h"

#include "engine/Engine.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Say.h"

namespace Wobblewit {

namespace {

/// Play time without the pause or hint panel open.
constexpr float kPatienceSeconds = 7;

} // namespace

// Leaving by the button ends the game scene, so the pending win cannot fire after it.
void LevelBalikKeMenu::OnEnable() {
    WaitThen(kPatienceSeconds, [this] { Win(false, false); });
    OnTap(BackToMenuBtn, "BackToMenuBtn", [] { engine::SceneManager::LoadScene("Menu"); });
}

namespace {

void BuildBalikKeMenu(engine::GameObject& level) {
    auto& balik = level.AddComponent<LevelBalikKeMenu>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"level ini susah banget.\nudah, balik ke menu aja",
                                 "this level is way too hard.\njust go back to the menu"}));

    // a tired face and the way home
    {
        engine::GameObject& pictures = LevelUi::PictureArea(area, -260);
        Ui::WobbleEmoji(Ui::Emoji(pictures, "Capek", "😩", {-200, 20}, 300), "😩");
        Ui::WobbleEmoji(Ui::Emoji(pictures, "Rumah", "🏠", {210, 20}, 300), "🏠");
        Ui::Emoji(pictures, "Panah", "👉", {0, -10}, 130);
    }

    // the button that really goes back
    balik.BackToMenuBtn =
        &Ui::Button(area, "BackToMenuButton", Say({"balik ke menu", "back to menu"}), {0, -430},
                    {640, 200}, Art::Palette::Orange);
}

} // namespace

REGISTER_LEVEL("Balik Ke Menu", BuildBalikKeMenu);

} // namespace Wobblewit
