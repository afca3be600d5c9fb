// The menu scene "Menu", where the app starts and where the game screen returns. Its
// objects, by path:
//
//   Managers                    no picture; the scene's services
//     Persistence               first, so the stored chapter is loaded before the view reads it
//     AudioManager              AudioManager + the effects' AudioSource (six "Bubble" taps)
//       Music                   the menu's music (AudioManager::backgroundMusic)
//   Canvas                      engine::Canvas
//     Background                the paper
//     MainMenu                  MainMenuView + MainMenuPresenter
//     MenuUtama                 the main screen (the only one shown at first); Bahasa is its
//                               language switch ("ID | EN"), beside Sound
//     PilihBab                  the chapter choice; Iklan is its advertisement (a bottom banner)
//     ChannelYoutube            the creators' channels
//     Credit                    the creators and their pages

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ads/Banner.h"
#include "game/menu/MainMenuPresenter.h"
#include "game/menu/MainMenuView.h"
#include "game/menu/MenuScreens.h"
#include "game/progression/Persistence.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/UiFactory.h"

namespace Wobblewit {

namespace {

void BuildManagers(engine::Scene& scene) {
    auto& managers = scene.CreateRoot("Managers");
    managers.AddChild("Persistence").AddComponent<Persistence>();
    BuildAudioManager(managers, "music_menu");
}

void BuildMenuScene(engine::Scene& scene) {
    Persistence::LoadLanguage(); // the screens' texts are built in it
    BuildManagers(scene);
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& paper = Ui::Layer(canvas, "Background").AddComponent<engine::Image>();
    paper.sprite = Art::Background();
    paper.raycastTarget = false;
    auto& menu = canvas.AddChild("MainMenu");
    auto& view = menu.AddComponent<MainMenuView>();
    BuildMainScreen(canvas, view);
    BuildChapterScreen(canvas, view);
    if (view.iklanPilihBab) view.iklanPilihBab->AddComponent<Banner>();
    BuildChannelScreen(canvas, view);
    BuildCreditScreen(canvas, view);
    menu.AddComponent<MainMenuPresenter>().mainMenuView = &view;
}

[[maybe_unused]] const bool menuRegistered =
    engine::SceneRegistry::Register("Menu", BuildMenuScene);

} // namespace

} // namespace Wobblewit
