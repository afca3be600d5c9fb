#pragma once

#include "platform/Platform.h"

namespace platform::web {

/// Links, leaving, the log and the phone keyboard in a browser. Links open in a new tab, so
/// the game stays where it was; leaving shows the page's goodbye screen (a page cannot close
/// itself), from which the player can come back to the game as it was. What the device is
/// and offers (a keyboard, installing the page as an app, a vibration motor, a wake lock)
/// and whether a scene's files have come are the page's to tell (page-phone.js,
/// page-loading.js).
class WebSystem : public System {
  public:
    void OpenURL(const std::string& url) override;
    void Quit() override;
    void Log(const std::string& line) override;
    void SetTextInput(bool on) override;
    bool HasKeyboard() const override;
    InstallOffer installOffer() const override;
    void InstallApp() override;
    void Vibrate(int milliseconds) override;
    void KeepScreenOn(bool on) override;
    bool SceneReady(const std::string& scene) override;

    /// The player asked to leave since the last call.
    bool TakeQuit();

  private:
    bool quit_ = false;
    bool textInput_ = false;
};

} // namespace platform::web
