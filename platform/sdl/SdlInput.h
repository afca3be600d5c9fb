#pragma once

#include "LogOnce.h"
#include "SimulatedPhone.h"
#include "WheelPinch.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <functional>
#include <vector>

namespace platform::sdl {

/// The player's input from SDL: the mouse as the primary touch, real fingers as touches,
/// Escape and the phone's back key, the wheel as a pinch, typed text for a focused field,
/// and the phone's motion from its accelerometer or, without one, from keys.
class SdlInput : public InputSource {
  public:
    /// `sayMotionSource` false: the owner tells where the phone's motion comes from (a web
    /// page reads the browser's sensor, which SDL does not see).
    SdlInput(SDL_Window* window, LogFn log, bool sayMotionSource = true);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Poll(InputFrame& frame) override;
    /// The length of the frame being read, for the simulated phone's movement.
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    SimulatedPhone& phone() { return phone_; }
    bool hasAccelerometer() const { return accelerometer_ != nullptr; }

    std::function<void()> onToggleFullscreen;
    std::function<void()> onTexturesLost;
    /// The window's picture may have been lost (it was shown, uncovered or resized).
    std::function<void()> onUncovered;

  private:
    struct Finger {
        SDL_FingerID id;
        base::Vec2 position, last;
    };
    void Handle(const SDL_Event& e, InputFrame& frame);
    void HandleKey(const SDL_KeyboardEvent& key, bool down, InputFrame& frame);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void FillTouches(InputFrame& frame);
    base::Vec2 FromWindow(float x, float y) const;
    base::Vec2 PixelSize() const;

    SDL_Window* window_;
    LogOnce log_;
    SDL_Sensor* accelerometer_ = nullptr;
    SimulatedPhone phone_;
    WheelPinch wheel_;
    std::vector<Finger> fingers_;
    base::Vec2 mouse_, mouseLastFrame_;
    bool mouseHeld_ = false;
    float frameTime_ = 1.f / 60.f;
};

} // namespace platform::sdl
