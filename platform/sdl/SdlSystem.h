#pragma once

#include "platform/Platform.h"

#include <SDL.h>
#include <cstdio>
#include <string>

namespace platform::sdl {

/// Links, quitting, the debug log (stderr and a file in the player's data folder), the
/// phone keyboard's text input, the screen saver and a rumble where SDL finds a motor.
class SdlSystem : public System {
  public:
    /// `logPath` empty: the log goes to stderr only. `openLinks` false: links are only
    /// logged (automated runs open no browser).
    SdlSystem(const std::string& logPath, bool openLinks);
    ~SdlSystem() override;
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    void OpenURL(const std::string& url) override;
    void Quit() override { quit_ = true; }
    void Log(const std::string& line) override;
    void SetTextInput(bool on) override;
    /// A computer has one; a phone build (Android, iOS) is played by touch.
    bool HasKeyboard() const override;
    void Vibrate(int milliseconds) override;
    void KeepScreenOn(bool on) override;

    bool quitRequested() const { return quit_; }
    bool textInput() const { return textInput_; }

  private:
    std::FILE* file_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    bool hapticTried_ = false;
    bool openLinks_;
    bool quit_ = false;
    bool textInput_ = false;
};

/// Only web links leave the game: anything else could start a program on the player's machine.
bool IsWebLink(const std::string& url);

} // namespace platform::sdl
