/*
 * Holds the place in the script together with the finger and motion state that must last from one
 * frame to the next.
 */
#pragma once

#include "InputScript.h"
#include "platform/Platform.h"
#include "platform/sdl/SimulatedPhone.h"

#include <functional>
#include <optional>
#include <string>

namespace Wobblewit::App {

/// Plays an input file over the real input: each frame the device is read first, then the
/// current step adds its taps, drags, keys and motion, as a player's hands would.
class ScriptedInput : public platform::InputSource {
  public:
    ScriptedInput(platform::InputSource& device, platform::sdl::SimulatedPhone& phone,
                  InputScript script, std::function<void(const std::string&)> log);

    void Poll(platform::InputFrame& frame) override;
    // Sets the seconds that each following Poll adds to the step's time, until set again.
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    // Turns true in the Poll that completes the last step; later Polls still pass the device's
    // input through.
    bool finished() const { return index_ >= script_.steps.size(); }

  private:
    void Begin(const ScriptStep& step);
    bool Advance(const ScriptStep& step, platform::InputFrame& frame);
    bool Gesture(const ScriptStep& step, platform::InputFrame& frame);
    bool Key(const ScriptStep& step, platform::InputFrame& frame);
    bool Pinch(const ScriptStep& step, platform::InputFrame& frame);
    void Down(base::Vec2 at, platform::InputFrame& frame);
    void MoveTo(base::Vec2 at, platform::InputFrame& frame);
    void Up(platform::InputFrame& frame);
    void ShowFinger(platform::InputFrame& frame);
    std::optional<base::Vec2> ScreenPoint(const ScriptTarget& target) const;

    // Held by reference, like the phone: both must outlive this object.
    platform::InputSource& device_;
    platform::sdl::SimulatedPhone& phone_;
    InputScript script_;
    // Called without a check, so it must hold a function; an empty std::function throws.
    std::function<void(const std::string&)> log_;
    size_t index_ = 0;
    // Frames and seconds already spent in the current step; both return to 0 when it ends.
    int stepFrame_ = 0;
    float stepTime_ = 0, frameTime_ = 1.f / 60.f;
    bool skipStep_ = false;
    base::Vec2 from_, to_, finger_, fingerBefore_;
    bool fingerDown_ = false, fingerChanged_ = false;
    float pinchBefore_ = 0;
    std::optional<base::Vec3> motion_;
};

} // namespace Wobblewit::App
