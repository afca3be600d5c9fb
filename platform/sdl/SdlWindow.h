#pragma once

#include "LogOnce.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace platform::sdl {

struct WindowOptions {
    int width = 0, height = 0; ///< 0: fit the desktop
    bool fullscreen = false;
    bool software = false; ///< draw on the CPU even where a GPU renderer exists
};

/// Starts SDL's video and events with the phone's back key trapped; false (with a log line)
/// when there is no video driver at all.
bool StartSdl(const LogFn& log);
/// Stops what StartSdl and the rest of the program started; a sound device left open for
/// the process's end (SdlAudio::EndWithTheProgram) is not waited on.
void StopSdl();
/// The video driver draws nowhere a person can see (dummy, offscreen).
bool IsHeadlessVideo();

/// The game's portrait window and its renderer. A headless driver gets the CPU renderer,
/// so frames can be read back for screenshots.
class SdlWindow {
  public:
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, const LogFn& log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    void ToggleFullscreen();

  private:
    SdlWindow() = default;
    bool MakeRenderer(bool software, const LogFn& log);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

/// Keeps frames at 60 a second without spinning: vsync where the renderer has it, sleep
/// for the rest of the frame otherwise (and on screens faster than 60 Hz).
class FramePacer {
  public:
    FramePacer();
    /// Sleeps until the frame's time is up; returns the seconds since the last call.
    double Wait();

  private:
    Uint64 last_;
    bool first_ = true;
};

} // namespace platform::sdl
