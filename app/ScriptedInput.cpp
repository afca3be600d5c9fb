/*
 * Turns a list of steps into edits of the InputFrame that the real device has just filled. At most
 * one step is current in a Poll: Begin resolves and checks its screen points on its first frame,
 * then Advance runs once a frame until it returns true, and the next step waits for the following
 * Poll. Single-finger steps go through Down, MoveTo and Up, which record the finger for ShowFinger
 * to write into the frame; a pinch writes its two touches itself.
 */
#include "ScriptedInput.h"

#include "ScreenPoints.h"
#include "engine/Engine.h"

#include <cmath>
#include <cstdio>

namespace Wobblewit::App {

using base::Vec2;
using platform::InputFrame;
using platform::PointerEdge;

namespace {
constexpr int kPinchFrames = 10;

// Canvas point (120, -40.5) reads "120,-40.5" in the log.
std::string Describe(const ScriptTarget& t) {
    if (!t.onCanvas) return Printable(t.path);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g,%g", static_cast<double>(t.canvas.x),
                  static_cast<double>(t.canvas.y));
    return buf;
}

bool UsesTarget(StepKind kind) {
    return kind == StepKind::Tap || kind == StepKind::Hold || kind == StepKind::Drag ||
           kind == StepKind::Pinch;
}

/// A finger reaches only what lies on the screen.
bool OnScreen(Vec2 p) {
    const Vec2 screen = engine::Input::screenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

std::string Pixel(Vec2 p) {
    char where[64];
    std::snprintf(where, sizeof where, "(%.0f, %.0f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return where;
}
} // namespace

ScriptedInput::ScriptedInput(platform::InputSource& device, platform::sdl::SimulatedPhone& phone,
                             InputScript script, std::function<void(const std::string&)> log)
    : device_(device), phone_(phone), script_(std::move(script)), log_(std::move(log)) {}

// A canvas target always gives a point; only a path can come back empty, so Begin can name the
// path in its log.
std::optional<Vec2> ScriptedInput::ScreenPoint(const ScriptTarget& target) const {
    if (target.onCanvas) return CanvasToScreen(target.canvas);
    return ScreenCentreOf(target.path);
}

void ScriptedInput::Begin(const ScriptStep& step) {
    skipStep_ = false;
    if (!UsesTarget(step.kind)) return;
    const auto from = ScreenPoint(step.target);
    // Steps other than a drag reuse the start, so the checks below serve them too. Both points are
    // fixed here: an object that moves later is not followed.
    const auto to = step.kind == StepKind::Drag ? ScreenPoint(step.to) : from;
    if (!from || !to) {
        log_("input: line " + std::to_string(step.line) + ": no object at \"" +
             Printable(from ? step.to.path : step.target.path) + "\"; step skipped");
        skipStep_ = true;
        return;
    }
    from_ = *from;
    to_ = *to;
    if (!OnScreen(from_) || !OnScreen(to_)) {
        const bool fromOff = !OnScreen(from_);
        log_("input: line " + std::to_string(step.line) + ": " +
             Describe(fromOff ? step.target : step.to) + " is off the screen at " +
             Pixel(fromOff ? from_ : to_) + "; step skipped");
        skipStep_ = true;
        return;
    }
    log_("input: line " + std::to_string(step.line) + ": " + Describe(step.target) + " at " +
         Pixel(from_));
}

void ScriptedInput::Poll(InputFrame& frame) {
    device_.Poll(frame);
    fingerChanged_ = false;
    if (index_ < script_.steps.size()) {
        const ScriptStep& step = script_.steps[index_];
        // A skipped step still uses up this one frame, since Advance is bypassed and done is true
        // at once.
        if (stepFrame_ == 0) Begin(step);
        const bool done = skipStep_ || Advance(step, frame);
        ++stepFrame_;
        stepTime_ += frameTime_;
        if (done) {
            ++index_;
            stepFrame_ = 0;
            stepTime_ = 0;
        }
    }
    // The frame of the release counts too: the finger is already up, and the frame must show it
    // gone. Otherwise the device's own pointer and touches stay.
    if (fingerDown_ || fingerChanged_) ShowFinger(frame);
    if (motion_) frame.acceleration = *motion_;
}

void ScriptedInput::ShowFinger(InputFrame& frame) {
    frame.pointerPosition = finger_;
    frame.pointerPresent = fingerDown_;
    frame.touches.clear();
    // MoveTo leaves fingerBefore_ alone, so the difference is this frame's movement; it is brought
    // up to date only afterwards.
    if (fingerDown_) frame.touches.push_back({0, finger_, finger_ - fingerBefore_});
    fingerBefore_ = finger_;
}

void ScriptedInput::Down(Vec2 at, InputFrame& frame) {
    frame.pointerEvents.push_back({PointerEdge::Move, at});
    frame.pointerEvents.push_back({PointerEdge::Down, at});
    finger_ = fingerBefore_ = at;
    fingerDown_ = fingerChanged_ = true;
}

void ScriptedInput::MoveTo(Vec2 at, InputFrame& frame) {
    frame.pointerEvents.push_back({PointerEdge::Move, at});
    finger_ = at;
}

void ScriptedInput::Up(InputFrame& frame) {
    frame.pointerEvents.push_back({PointerEdge::Up, finger_});
    fingerDown_ = false;
    fingerChanged_ = true;
}

bool ScriptedInput::Advance(const ScriptStep& step, InputFrame& frame) {
    // The small margin absorbs rounding in the summed frame times. A wait of 0.5 s at 1/60 s ends
    // on its 30th frame: 29/60 + 1/60 reaches 0.5.
    const float afterThisFrame = stepTime_ + frameTime_ + 1e-4f;
    switch (step.kind) {
    case StepKind::Wait:
        return afterThisFrame >= step.seconds;
    case StepKind::Frames:
        return stepFrame_ + 1 >= step.frames;
    case StepKind::Tap:
    case StepKind::Hold:
    case StepKind::Drag:
        return Gesture(step, frame);
    case StepKind::Pinch:
        return Pinch(step, frame);
    case StepKind::Key:
        return Key(step, frame);
    case StepKind::Type:
        frame.text += step.text;
        return true;
    case StepKind::Motion:
        // Stays in force over later steps, and after the script's end, until a MotionOff step.
        motion_ = step.motion;
        return true;
    case StepKind::MotionOff:
        motion_.reset();
        return true;
    case StepKind::Quit:
        frame.quitRequested = true;
        return true;
    }
    return true;
}

bool ScriptedInput::Gesture(const ScriptStep& step, InputFrame& frame) {
    if (stepFrame_ == 0) {
        Down(from_, frame);
        return false;
    }
    if (step.kind == StepKind::Drag) {
        // Counted at 60 moves a second whatever the frame time: 0.5 s gives 30 moves on frames 1
        // to 30, the last exactly at to_, and the release on frame 31. Very short drags still get
        // two moves.
        const int moves = std::max(2, static_cast<int>(std::lround(step.seconds * 60)));
        if (stepFrame_ <= moves) {
            MoveTo(from_ +
                       (to_ - from_) * (static_cast<float>(stepFrame_) / static_cast<float>(moves)),
                   frame);
            return false;
        }
    }
    // A tap falls through to the release on frame 1, the frame after its press.
    if (step.kind == StepKind::Hold && stepTime_ + 1e-4f < step.seconds) return false;
    Up(frame);
    return true;
}

bool ScriptedInput::Pinch(const ScriptStep& step, InputFrame& frame) {
    const float t = static_cast<float>(std::min(stepFrame_, kPinchFrames)) / kPinchFrames;
    const float distance = step.fromDistance + (step.toDistance - step.fromDistance) * t;
    // The first frame has no earlier spread, and pinchBefore_ may hold the last pinch's, so the
    // movement starts at zero.
    const float before = stepFrame_ == 0 ? distance : pinchBefore_;
    pinchBefore_ = distance;
    if (stepFrame_ > kPinchFrames) {
        frame.touches.clear();
        return true;
    }
    const Vec2 half{distance / 2, 0}, halfBefore{before / 2, 0};
    // The fingers lie level on either side of from_, each moving half the change: from 100 to 200,
    // frame 1 has a spread of 110 and each finger moves 5 outwards.
    frame.touches = {{0, from_ - half, halfBefore - half}, {1, from_ + half, half - halfBefore}};
    return false;
}

bool ScriptedInput::Key(const ScriptStep& step, InputFrame& frame) {
    using platform::sdl::PhoneKey;
    const std::string& name = step.text;
    if (name == "back") frame.backPressed = true;
    if (name == "enter") frame.submitPressed = true;
    if (name == "backspace") ++frame.backspaces;
    if (name == "space") phone_.Shake();
    // The last branch also catches names that are no phone key; the check below returns before key
    // is used for them.
    const PhoneKey key = name == "left"    ? PhoneKey::TiltLeft
                         : name == "right" ? PhoneKey::TiltRight
                         : name == "up"    ? PhoneKey::Pour
                                           : PhoneKey::UpsideDown;
    const bool phoneKey = name == "left" || name == "right" || name == "up" || name == "b";
    if (!phoneKey) return true;
    // Held for at least one frame, even when the step's seconds are 0.
    const bool release = stepFrame_ > 0 && stepTime_ + 1e-4f >= step.seconds;
    phone_.SetHeld(key, !release);
    return release;
}

} // namespace Wobblewit::App
