#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/content/Said.h"
#include "platform/Platform.h"

#include <array>
#include <string>

namespace Wobblewit {

class ChangingImages;

/// The menu scene's four screens and what they show: which screen is up, which chapters
/// may be entered, and the sound button's pictures. It decides nothing; the presenter
/// handles the buttons. All fields are set in the scene.
class MainMenuView : public engine::Behaviour {
  public:
    engine::GameObject* menuUtamaGmb = nullptr;
    engine::GameObject* pilihBabGmb = nullptr;
    engine::GameObject* channelYoutubeGmb = nullptr;
    engine::GameObject* creditGmb = nullptr;
    engine::Button* mainkanBtn = nullptr;
    engine::Button* keluarBtn = nullptr;
    engine::Button* creditBtn = nullptr;
    engine::Button* ratingBtn = nullptr;
    engine::Button* moreGamesBtn = nullptr;
    engine::Button* youtubeBtn = nullptr;
    engine::Button* soundBtn = nullptr;
    /// The language switch, "ID | EN", and its two codes: the one spoken is bold.
    engine::Button* bahasaBtn = nullptr;
    engine::Text* bahasaIdTxt = nullptr;
    engine::Text* bahasaEnTxt = nullptr;
    engine::Button* pilihBabBalikBtn = nullptr;
    engine::Button* youtubeBalikBtn = nullptr;
    engine::Button* creditBalikBtn = nullptr;
    engine::Button* gorvishYoutubeBtn = nullptr;
    engine::Button* brindleYoutubeBtn = nullptr;
    engine::Button* veskFacebookBtn = nullptr;
    engine::Button* veskInstagramBtn = nullptr;
    engine::Button* veskYoutubeBtn = nullptr;
    engine::Button* quellFacebookBtn = nullptr;
    engine::Button* quellInstagramBtn = nullptr;
    engine::Button* quellYoutubeBtn = nullptr;
    engine::Button* bab1Btn = nullptr;
    engine::Button* bab2Btn = nullptr;
    engine::Button* bab3Btn = nullptr;
    /// The wait-for-update notice on the chapter screen.
    engine::GameObject* tungguUpdate = nullptr;
    /// The chapter screen's advertisement; shown once chapter 2 is unlocked.
    engine::GameObject* iklanPilihBab = nullptr;
    /// Each chapter card's progress line and lock, chapters 1 to 3.
    std::array<engine::Text*, 3> babStatusTxt{};
    std::array<engine::GameObject*, 3> babGembokGmb{};
    /// A tip shown where the wait-for-update notice is not.
    engine::GameObject* tipGmb = nullptr;
    /// The small "Pasang di hape" button, shown while the device offers to install the game,
    /// and the one-line tip on adding it to an iPhone's home screen.
    engine::Button* pasangBtn = nullptr;
    engine::GameObject* pasangTipGmb = nullptr;
    /// The sound button's picture; entries 0 to 2 of `soundsprs` cycle with sound on, 3 to 5
    /// with sound off.
    ChangingImages* soundChangingImages = nullptr;
    std::array<platform::Sprite, 6> soundsprs{};

    /// Shows the screen of that key ("menu utama", "pilih bab", "youtube", "credit") and
    /// hides the other three; an unknown key leaves every screen hidden.
    void ChangeMenu(const std::string& menu);

  protected:
    void Start() override;
    /// Follows what the device offers: a browser decides late, and an installed game offers
    /// nothing.
    void Update() override;

  private:
    void ShowSound(bool on);
    void ShowLanguage(Language spoken);
    void ShowInstallOffer(platform::InstallOffer offer);
    void GateChapters(int babOpened);
    void ShowProgress(int babOpened);

    platform::InstallOffer shownOffer_ = platform::InstallOffer::None;
};

} // namespace Wobblewit
