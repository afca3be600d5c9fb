#include "LevelSalahLevel.h"

#include "engine/Engine.h"
#include "game/content/LevelLabelText.h"
#include "game/levels/LevelRegistry.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/menu/MainMenuPresenter.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Say.h"
#include "game/scenes/GameScreenContent.h"

namespace Wobblewit {

void LevelSalahLevel::OnEnable() {
    OnTap(levelBtn, "levelBtn", [this] { Win(false, false); });
    // The player may come back from the store and go on playing.
    OnTap(ratingBtn, "ratingBtn",
          [] { engine::Application::OpenURL(MainMenuPresenter::ratingURL); });
}

namespace {

/// The number the wrong label shows: the level before this one.
constexpr int kWrongNumber = LevelNumberOf("Salah Level") - 1;

// The label the game screen would show, in its place, its face and its words, one level
// behind.
engine::Button& WrongLevelLabel(engine::GameObject& level) {
    Ui::LabelStyle style{GameScreenLayout::kLevelLabelFontSize, Art::Palette::Ink,
                         Art::WobbleFont(3), platform::TextAlign::Left};
    const std::string text = Filled(Say(LevelLabelText::kLabel), std::to_string(kWrongNumber));
    engine::Text& label =
        Ui::Label(level, "LevelPalsu", text, GameScreenLayout::kLevelLabelPosition,
                  GameScreenLayout::kLevelLabelSize, style);
    Ui::WobbleFonts(label);
    GameScreenLayout::KeepWithTopBar(label.gameObject());
    label.gameObject().AddComponent<engine::Image>().color = base::Color::Clear();
    return label.gameObject().AddComponent<engine::Button>();
}

void BuildSalahLevel(engine::GameObject& level) {
    auto& salah = level.AddComponent<LevelSalahLevel>();
    salah.levelBtn = &WrongLevelLabel(level);

    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, Say({"ada yang salah di layar ini\npencet yang salah!",
                                 "one thing here is wrong\npress the wrong one!"}));

    // sums that all add up, to be checked and found right
    {
        engine::GameObject& card = Ui::Panel(area, "Soal", {0, 110}, {720, 520});
        const char* sums[] = {"2 + 2 = 4", "5 - 3 = 2", "3 x 3 = 9"};
        for (int i = 0; i < 3; ++i)
            Ui::Label(card, "Baris" + std::to_string(i + 1), sums[i],
                      {0, 150 - 150 * static_cast<float>(i)}, {640, 130}, {96});
    }

    // the rating corner: five stars and the button to the store
    {
        LevelUi::PictureRow(area, {"⭐", "⭐", "⭐", "⭐", "⭐"}, -300, 100);
        salah.ratingBtn =
            &Ui::Button(area, "RatingButton", Say({"kasih bintang 5", "rate us 5 stars"}),
                        {0, -470}, {620, 160}, Art::Palette::Orange);
    }
}

} // namespace

REGISTER_LEVEL("Salah Level", BuildSalahLevel);

} // namespace Wobblewit
