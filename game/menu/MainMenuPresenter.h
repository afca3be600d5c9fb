#pragma once

#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"
#include "game/content/Links.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace Wobblewit {

class MainMenuView;

/// The menu scene's controller: it wires the menu's buttons to their actions and takes the
/// back key from a sub-screen to the main screen. The view shows; the presenter decides.
class MainMenuPresenter : public engine::Behaviour,
                          public engine::SingleInstance<MainMenuPresenter> {
  public:
    MainMenuView* mainMenuView = nullptr;

    // The outside links, from the game's link settings. The rating link is also opened by a
    // level of the game scene.
    static inline const std::string& ratingURL = Links::ratingURL;
    static inline const std::string& moreGamesURL = Links::moreGamesURL;
    static inline const std::string& gorvishInstagramURL = Links::gorvishInstagramURL;
    static inline const std::string& gorvishFacebookURL = Links::gorvishFacebookURL;
    static inline const std::string& gorvishYoutubeURL = Links::gorvishYoutubeURL;
    static inline const std::string& brindleInstagramURL = Links::brindleInstagramURL;
    static inline const std::string& brindleFacebookURL = Links::brindleFacebookURL;
    static inline const std::string& brindleYoutubeURL = Links::brindleYoutubeURL;
    static inline const std::string& plumcrestURL = Links::plumcrestURL;
    static inline const std::string& fernhollowURL = Links::fernhollowURL;

  protected:
    void Start() override;
    void Update() override;

  private:
    void WireMainScreen();
    void WireBackButtons();
    void WireChapterButtons();
    void WireLinkButtons();
    /// Plays the tap sound, then runs the action, on every click of the button.
    void Wire(engine::Button* button, std::function<void()> action);
    void WireLink(engine::Button* button, const std::string& url);
    void GoTo(const std::string& menu);
    void ToggleSound();
    static void SwitchLanguage();

    /// The key of the screen being shown.
    std::string state = "menu utama";
};

} // namespace Wobblewit
