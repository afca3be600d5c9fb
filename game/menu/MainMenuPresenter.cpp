#include "MainMenuPresenter.h"

#include "MainMenuView.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/audio/SceneSound.h"
#include "game/progression/Persistence.h"

namespace Wobblewit {

namespace {

bool IsSubScreen(const std::string& state) {
    return state == "pilih bab" || state == "credit" || state == "youtube";
}

} // namespace

void MainMenuPresenter::Start() {
    if (!mainMenuView) {
        engine::Debug::Log("MainMenuPresenter: no menu view is set; the menu takes no taps");
        return;
    }
    WireMainScreen();
    WireBackButtons();
    WireChapterButtons();
    WireLinkButtons();
}

// The back key leaves a sub-screen silently; on the main screen it does nothing, so the app
// is left only through the exit button or the system.
void MainMenuPresenter::Update() {
    if (!engine::Input::backPressed() || !IsSubScreen(state)) return;
    if (mainMenuView) mainMenuView->ChangeMenu("menu utama");
    state = "menu utama";
}

void MainMenuPresenter::WireMainScreen() {
    MainMenuView& view = *mainMenuView;
    Wire(view.mainkanBtn, [this] { GoTo("pilih bab"); });
    Wire(view.keluarBtn, [] { engine::Application::Quit(); });
    Wire(view.creditBtn, [this] { GoTo("credit"); });
    WireLink(view.ratingBtn, ratingURL);
    WireLink(view.moreGamesBtn, moreGamesURL);
    Wire(view.youtubeBtn, [this] { GoTo("youtube"); });
    Wire(view.pasangBtn, [] { engine::Application::InstallApp(); });
    // The sound switch plays nothing: with sound going off it could not be heard anyway.
    if (view.soundBtn) Bind(view.soundBtn->onClick().Subscribe([this] { ToggleSound(); }));
    Wire(view.bahasaBtn, [] { SwitchLanguage(); });
}

void MainMenuPresenter::WireBackButtons() {
    MainMenuView& view = *mainMenuView;
    for (engine::Button* back : {view.pilihBabBalikBtn, view.youtubeBalikBtn, view.creditBalikBtn})
        Wire(back, [this] { GoTo("menu utama"); });
}

// The chapter is stored before the game scene loads, at the end of this frame; the level
// manager starts the run at that chapter's first level.
void MainMenuPresenter::WireChapterButtons() {
    MainMenuView& view = *mainMenuView;
    int chapter = 1;
    for (engine::Button* bab : {view.bab1Btn, view.bab2Btn, view.bab3Btn}) {
        Wire(bab, [chapter] {
            Persistence::currentBab = chapter;
            engine::SceneManager::LoadScene("Main");
        });
        ++chapter;
    }
}

// A creator's channel button and that creator's own video button open the same channel.
void MainMenuPresenter::WireLinkButtons() {
    MainMenuView& view = *mainMenuView;
    WireLink(view.gorvishYoutubeBtn, gorvishYoutubeURL);
    WireLink(view.brindleYoutubeBtn, brindleYoutubeURL);
    WireLink(view.veskFacebookBtn, gorvishFacebookURL);
    WireLink(view.veskInstagramBtn, gorvishInstagramURL);
    WireLink(view.veskYoutubeBtn, gorvishYoutubeURL);
    WireLink(view.quellFacebookBtn, brindleFacebookURL);
    WireLink(view.quellInstagramBtn, brindleInstagramURL);
    WireLink(view.quellYoutubeBtn, brindleYoutubeURL);
}

void MainMenuPresenter::Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    Bind(button->onClick().Subscribe([action = std::move(action)] {
        SceneSound::Bubble();
        action();
    }));
}

// The address is handed to the platform; the menu neither waits for nor checks the result.
void MainMenuPresenter::WireLink(engine::Button* button, const std::string& url) {
    Wire(button, [url] { engine::Application::OpenURL(url); });
}

void MainMenuPresenter::GoTo(const std::string& menu) {
    mainMenuView->ChangeMenu(menu);
    state = menu;
}

// The menu's Persistence saves the choice; the menu's texts follow it at once.
void MainMenuPresenter::SwitchLanguage() {
    const bool english = Persistence::language.Value() == Language::English;
    Persistence::language.SetValue(english ? Language::Indonesian : Language::English);
}

void MainMenuPresenter::ToggleSound() {
    Persistence::soundState.SetValue(!Persistence::soundState.Value());
}

} // namespace Wobblewit
