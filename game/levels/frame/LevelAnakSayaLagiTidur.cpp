#include "LevelAnakSayaLagiTidur.h"

#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/progression/Persistence.h"
#include "game/progression/Say.h"

namespace Wobblewit {

// The current value arrives at once: a level entered with the sound already off is won.
void LevelAnakSayaLagiTidur::OnEnable() {
    Bind(Persistence::soundState.Subscribe([this](bool soundOn) {
        if (!soundOn) Win(false, false);
    }));
}

namespace {

void BuildAnakSayaLagiTidur(engine::GameObject& level) {
    level.AddComponent<LevelAnakSayaLagiTidur>();
    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"ssst! anak saya lagi tidur.\njangan sampe kebangun ya",
                                 "shhh! my kid is asleep.\ndon't you dare wake him up"}));
    engine::GameObject& picture = LevelUi::PictureArea(area, -560);

    // the sleeping child in its bed, tucked in to the chin
    {
        Ui::Picture(picture, "Ranjang", Art::ShapeSprite(Art::Shape::Panel), {0, -180}, {720, 280},
                    Art::Palette::Orange);
        Ui::Picture(picture, "Bantal", Art::ShapeSprite(Art::Shape::Panel), {-200, -110},
                    {250, 140}, Art::Palette::Paper);
        Ui::WobbleEmoji(Ui::Emoji(picture, "Anak", "😴", {-200, -60}, 230), "😴");
        Ui::Picture(picture, "Selimut", Art::ShapeSprite(Art::Shape::Panel), {130, -170},
                    {430, 230}, Art::Palette::Pink);
        Ui::Emoji(picture, "Bintang1", "⭐", {40, -130}, 60);
        Ui::Emoji(picture, "Bintang2", "⭐", {230, -210}, 60);
    }

    // the game's own music, loud around the bed
    {
        Ui::WobbleEmoji(Ui::Emoji(picture, "Nada1", "🎵", {-330, 180}, 130), "🎵");
        Ui::WobbleEmoji(Ui::Emoji(picture, "Nada2", "🎶", {300, 150}, 150), "🎶");
        Ui::WobbleEmoji(Ui::Emoji(picture, "Nada3", "🎵", {40, 260}, 110), "🎵");
        Ui::WobbleEmoji(Ui::Emoji(picture, "Nada4", "🎶", {-60, 110}, 100), "🎶");
    }
}

} // namespace

REGISTER_LEVEL("Anak Saya Lagi Tidur", BuildAnakSayaLagiTidur);

} // namespace Wobblewit
