#include "MainMenuView.h"

#include "MenuTexts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/content/Art.h"
#include "game/progression/Persistence.h"
#include "game/widgets/ChangingImages.h"
#include "game/widgets/SpokenText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Wobblewit {

namespace {

/// A chapter that is not open yet is drawn faint.
constexpr base::Color kDimmed{255, 255, 255, 100};
/// Chapters past this are left as the scene set them up (every chapter open).
constexpr int kLastGatedChapter = 3;
/// The chapter screen's advertisement is for players who have come this far.
constexpr int kAdvertFromChapter = 2;
/// The language switch's code of the language not spoken.
constexpr base::Color kUnspoken{255, 255, 255, 110};

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Hide(engine::Button* button) {
    if (button) button->gameObject().SetActive(false);
}

void Open(engine::Button* button) {
    if (!button) return;
    button->gameObject().SetActive(true);
    button->SetInteractable(true);
}

// Only the colour of the button's own picture changes; its label keeps its own.
void Lock(engine::Button* button) {
    if (!button) return;
    button->gameObject().SetActive(true);
    button->SetInteractable(false);
    if (auto* image = button->GetComponent<engine::Image>()) image->color = kDimmed;
}

} // namespace

void MainMenuView::ChangeMenu(const std::string& menu) {
    Show(menuUtamaGmb, false);
    Show(pilihBabGmb, false);
    Show(channelYoutubeGmb, false);
    Show(creditGmb, false);
    if (menu == "menu utama")
        Show(menuUtamaGmb, true);
    else if (menu == "pilih bab")
        Show(pilihBabGmb, true);
    else if (menu == "youtube")
        Show(channelYoutubeGmb, true);
    else if (menu == "credit")
        Show(creditGmb, true);
}

// The unlocked chapter is read once: the menu is built afresh on every visit, and it only
// changes during play. The language changes here, on the menu: the progress lines speak it.
void MainMenuView::Start() {
    ChangeMenu("menu utama");
    Bind(Persistence::soundState.Subscribe([this](bool on) { ShowSound(on); }));
    const int babOpened = Persistence::babOpened.Value();
    GateChapters(babOpened);
    ShowProgress(babOpened);
    Bind(Persistence::language.Subscribe([this](Language spoken) { ShowLanguage(spoken); }));
    Show(iklanPilihBab, babOpened >= kAdvertFromChapter);
    ShowInstallOffer(engine::Application::installOffer());
}

void MainMenuView::Update() {
    const platform::InstallOffer offer = engine::Application::installOffer();
    if (offer != shownOffer_) ShowInstallOffer(offer);
}

void MainMenuView::ShowInstallOffer(platform::InstallOffer offer) {
    shownOffer_ = offer;
    if (pasangBtn) pasangBtn->gameObject().SetActive(offer == platform::InstallOffer::Prompt);
    Show(pasangTipGmb, offer == platform::InstallOffer::HomeScreenTip);
}

// What is known of the player's progress: the chapters before the highest one unlocked are
// done; that one is being played; a later one waits for the one before it.
void MainMenuView::ShowProgress(int babOpened) {
    for (int n = 1; n <= kLastGatedChapter; ++n) {
        const auto at = static_cast<size_t>(n - 1);
        const bool locked = n > std::max(1, babOpened);
        if (engine::Text* status = babStatusTxt[at]) {
            if (n < babOpened)
                SpokenText::On(*status, MenuTexts::kSelesai);
            else if (locked)
                SpokenText::On(*status, MenuTexts::kSelesaikanDulu, std::to_string(n - 1));
            else
                SpokenText::On(*status, MenuTexts::kAyoMain);
        }
        Show(babGembokGmb[at], locked);
    }
    Show(tipGmb, !(tungguUpdate && tungguUpdate->activeSelf()));
}

void MainMenuView::ShowSound(bool on) {
    if (soundChangingImages) soundChangingImages->ShowSoundCycle(soundsprs, on);
}

void MainMenuView::ShowLanguage(Language spoken) {
    const std::pair<engine::Text*, Language> codes[] = {{bahasaIdTxt, Language::Indonesian},
                                                        {bahasaEnTxt, Language::English}};
    for (const auto& [code, language] : codes) {
        if (!code) continue;
        code->font = language == spoken ? Art::BoldFont() : Art::MainFont();
        code->color = language == spoken ? base::Color::White() : kUnspoken;
    }
}

// A damaged save can hold a chapter below 1; that player gets the first chapter only rather
// than every chapter the scene leaves open.
void MainMenuView::GateChapters(int babOpened) {
    if (babOpened < 1) {
        engine::Debug::Log("MainMenuView: unlocked chapter " + std::to_string(babOpened) +
                           " is out of range; only chapter 1 is offered");
        babOpened = 1;
    }
    if (babOpened > kLastGatedChapter) return;
    Open(bab1Btn);
    if (babOpened == 1) {
        Lock(bab2Btn);
        Hide(bab3Btn);
    } else {
        Open(bab2Btn);
        if (babOpened == 2)
            Lock(bab3Btn);
        else
            Open(bab3Btn);
    }
    Show(tungguUpdate, babOpened == kLastGatedChapter);
}

} // namespace Wobblewit
