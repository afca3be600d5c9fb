/*
 * Declares an input source that wraps another one and lays a script over it. Each Poll counts as
 * one frame, and SetFrameTime has to come before it for timed steps to count that frame's real
 * length; until it is first called, a frame counts as 1/60 s. Step position, finger and motion
 * carry over from one Poll to the next.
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
class ScriptedInput : public engine::InputSource {
  public:
    // The device and the phone are kept by reference and must outlive this object. The log must
    // hold a callable, as an empty std::function throws when called.
    ScriptedInput(engine::InputSource& device, engine::sdl::SimulatedPhone& phone,
                  InputScript script, std::function<void(const std::string&)> log);

    void Poll(engine::InputFrame& frame) override;
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    // An empty script is finished from the start.
    bool finished() const { return index_ >= script_.steps.size(); }

  private:
    void Begin(const ScriptStep& step);
    bool Advance(const ScriptStep& step, engine::InputFrame& frame);
    bool Gesture(const ScriptStep& step, engine::InputFrame& frame);
    bool Key(const ScriptStep& step, engine::InputFrame& frame);
    bool Pinch(const ScriptStep& step, engine::InputFrame& frame);
    void Down(engine::Vec2 at, engine::InputFrame& frame);
    void MoveTo(engine::Vec2 at, engine::InputFrame& frame);
    void Up(engine::InputFrame& frame);
    void ShowFinger(engine::InputFrame& frame);
    std::optional<engine::Vec2> ScreenPoint(const ScriptTarget& target) const;

    engine::InputSource& device_;
    engine::sdl::SimulatedPhone& phone_;
    InputScript script_;
    std::function<void(const std::string&)> log_;
    size_t index_ = 0;
    int stepFrame_ = 0;
    float stepTime_ = 0, frameTime_ = 1.f / 60.f;
    bool skipStep_ = false;
    engine::Vec2 from_, to_, finger_, fingerBefore_;
    bool fingerDown_ = false, fingerChanged_ = false;
    float pinchBefore_ = 0;
    // Outlasts the step that set it, and replaces the device's acceleration until a MotionOff step
    // clears it.
    std::optional<engine::Vec3> motion_;
};

} // namespace Wobblewit::App
