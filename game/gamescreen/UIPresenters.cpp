#include "UIPresenters.h"

#include "PauseButtonLevel.h"
#include "UIView.h"
#include "engine/Engine.h"
#include "game/ads/Banner.h"
#include "game/ads/Interstitial.h"
#include "game/ads/RectangleBanner.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/SceneSound.h"
#include "game/content/Links.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"

namespace Wobblewit {

namespace {

/// "Stop Mobil" is answered with the pause button itself.
constexpr int kPauseButtonLevel = 26;
constexpr int kFullHintStock = 3;

} // namespace

void UIPresenters::Start() {
    if (Banner* banner = Banner::Instance()) banner->ShowAd();
    if (RectangleBanner* rect = RectangleBanner::Instance()) rect->HideAd();
    // Without a view no button is wired, though the banner calls above have already run.
    if (!uiView) {
        engine::Debug::Log("UIPresenters: no game screen view is set");
        return;
    }
    Wire(uiView->soundBtn, &UIPresenters::OnSound);
    Wire(uiView->pauseBtn, &UIPresenters::OnPause);
    Wire(uiView->pauseLanjutBtn, &UIPresenters::OnResume);
    Wire(uiView->pauseBalikBtn, &UIPresenters::OnMenu);
    Wire(uiView->winLanjutBtn, &UIPresenters::OnContinue);
    uiView->HideWin();
    Wire(uiView->loseUlangBtn, &UIPresenters::OnRetry);
    Wire(uiView->loseBalikBtn, &UIPresenters::OnMenu);
    uiView->HideLose();
    Wire(uiView->bantuanBtn, &UIPresenters::OnBantuan);
    Wire(uiView->bantuanSipBtn, &UIPresenters::OnBantuanClose);
    uiView->HideBantuan();
    WireLink(uiView->iklanPlumcrestBtn, Links::plumcrestURL);
    WireLink(uiView->iklanFernhollowBtn, Links::fernhollowURL);
    WireLink(uiView->iklanYoutubeGorvishBtn, Links::gorvishYoutubeURL);
    WireLink(uiView->iklanYoutubeBrindleBtn, Links::brindleYoutubeURL);
}

void UIPresenters::Wire(engine::Button* button, void (UIPresenters::*handler)()) {
    if (button) Bind(button->onClick().Subscribe([this, handler] { (this->*handler)(); }));
}

// The promotion links open without a sound.
void UIPresenters::WireLink(engine::Button* button, const std::string& url) {
    // The lambda holds its own copy of the address, so it does not depend on the caller's string.
    if (button) Bind(button->onClick().Subscribe([url] { engine::Application::OpenURL(url); }));
}

// A win must be seen: a panel still open over the level (a phone tilted behind the pause
// panel, voices ending behind the hint) closes as the success begins, before the cover and
// the advert come up, and cannot open again until the success panel is left.
void UIPresenters::ShowWin(bool delay) {
    CloseOpenPanels();
    if (uiView) uiView->ShowWin(delay);
}

void UIPresenters::Lose(int health) {
    if (uiView) uiView->Lose(health);
}

void UIPresenters::ShowWinDelayEarlier() {
    CloseOpenPanels();
    if (uiView) uiView->ShowWinDelayEarlier();
}

// The hint panel's closing recomputes the back key, so it goes before the result's cover.
void UIPresenters::CloseOpenPanels() {
    pauseState.SetValue(false);
    if (!bantuanState.Value()) return;
    bantuanState.SetValue(false);
    if (uiView) uiView->HideBantuan();
}

void UIPresenters::Tamat() {
    if (uiView) uiView->gameObject().SetActive(false);
}

void UIPresenters::FinishedRewardedVideo() {
    // Sets the stock instead of adding to it: 0 or 2 hints both become 3. The hint panel is not
    // opened here, so seeing a hint takes another press.
    Persistence::bantuan.SetValue(kFullHintStock);
}

// The sound switch plays nothing: with sound going off it could not be heard anyway.
void UIPresenters::OnSound() {
    // Nothing here touches the music: the audio manager subscribes to this value and starts or
    // stops it.
    Persistence::soundState.SetValue(!Persistence::soundState.Value());
}

void UIPresenters::OnPause() {
    SceneSound::Bubble();
    LevelManager* levels = LevelManager::Instance();
    if (!levels) return;
    if (levels->currentLevel.Value() == kPauseButtonLevel) {
        if (auto* level = gameObject().scene().FindObjectOfType<PauseButtonLevel>())
            level->Pausing();
        // Leaves even when no such level object was found, so on level 26 this button does not
        // open the pause panel.
        return;
    }
    if (levels->isAbleBack) pauseState.SetValue(true);
}

void UIPresenters::OnResume() {
    SceneSound::Bubble();
    pauseState.SetValue(false);
}

void UIPresenters::OnMenu() {
    SceneSound::Bubble();
    engine::SceneManager::LoadScene("Menu");
}

// NextLevel switches the level objects, so the ads come after it.
void UIPresenters::OnContinue() {
    SceneSound::Bubble();
    pauseState.SetValue(false);
    // Hidden and forgotten before NextLevel runs, so an object that the next level stores in
    // recentGameplay is not the one switched off.
    if (engine::GameObject* gameplay = recentGameplay.Get()) gameplay->SetActive(false);
    recentGameplay.Reset();
    if (uiView) uiView->HideWin();
    if (LevelManager* levels = LevelManager::Instance()) levels->NextLevel();
    if (Interstitial* interstitial = Interstitial::Instance()) interstitial->Show();
    RewardedVideo* video = RewardedVideo::Instance();
    // A video that is not ready is requested again each time the success panel is left, which
    // gives it time to load before the hints run out.
    if (video && !video->IsLoaded()) video->Reload();
}

void UIPresenters::OnRetry() {
    SceneSound::Bubble();
    pauseState.SetValue(false);
    if (uiView) uiView->Restart();
    if (LevelManager* levels = LevelManager::Instance()) levels->Restart();
}

// Every press with hints left costs one, also on a level whose hint was already shown.
void UIPresenters::OnBantuan() {
    SceneSound::Bubble();
    // From a stock of 3, three presses leave 2, 1 and 0 and open the panel each time. The fourth
    // spends nothing and shows the video if one is loaded; otherwise only the tap sound is played.
    if (Persistence::bantuan.Value() >= 1) {
        Persistence::bantuan.SetValue(Persistence::bantuan.Value() - 1);
        bantuanState.SetValue(true);
        if (uiView) uiView->ShowBantuan();
        return;
    }
    RewardedVideo* video = RewardedVideo::Instance();
    if (video && video->IsLoaded()) video->Show();
}

void UIPresenters::OnBantuanClose() {
    SceneSound::Bubble();
    bantuanState.SetValue(false);
    if (uiView) uiView->HideBantuan();
}

} // namespace Wobblewit
