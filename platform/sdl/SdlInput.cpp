/*
 * Drains SDL's event queue into one InputFrame per Poll, with positions in pixels and y up. Events
 * come first and update the mouse, finger, wheel and phone state that lives on between polls;
 * touches and acceleration are then worked out from that state. Acceleration is read from an
 * accelerometer if one opened, else from keys that move a simulated phone. The callbacks for
 * uncovering, lost textures and fullscreen are optional and run inside Poll.
 */
#include "SdlInput.h"

#include <algorithm>

namespace platform::sdl {

SdlInput::SdlInput(SDL_Window* window, LogFn log, bool sayMotionSource)
    : window_(window), log_(std::move(log)) {
    // Finger events stay fingers; the mouse does not pretend to be one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL on a desktop can begin with text input on; B and Space would then count as typing and
    // not move the simulated phone.
    SDL_StopTextInput();
    // A sensor that fails to open leaves the pointer null, so the search goes on to the next; the
    // first one that opens is kept.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    if (sayMotionSource)
        log_.Log(accelerometer_
                     ? "input: reading the phone's accelerometer"
                     : "input: no accelerometer; arrow keys, B and Space move a simulated phone");
}

SdlInput::~SdlInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

base::Vec2 SdlInput::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    // Never below 1 in either direction, even when the window reports no size.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

base::Vec2 SdlInput::FromWindow(float x, float y) const {
    // Window points to pixels (a high-density screen has more), y turned to point up.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const base::Vec2 px = PixelSize();
    const float sx = px.x / static_cast<float>(std::max(w, 1)),
                sy = px.y / static_cast<float>(std::max(h, 1));
    // With a window of 800x600 points and 1600x1200 pixels, the point (100, 50) becomes (200,
    // 1100).
    return {x * sx, px.y - y * sy};
}

void SdlInput::Poll(InputFrame& frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, frame);
    frame.pointerPosition = mouse_;
    // A held button or finger counts as present even when the mouse focus is elsewhere, as in a
    // drag past the window's edge.
    frame.pointerPresent = mouseHeld_ || !fingers_.empty() || SDL_GetMouseFocus() == window_;
    FillTouches(frame);
    if (accelerometer_) {
        float g[3] = {0, 0, 0};
        // SDL reports m/s² and, at rest, an upward push; dividing by minus one gravity gives the
        // pull in g, so about 9.81 on z becomes -1. A failed read leaves the frame's value as it
        // came.
        if (SDL_SensorGetData(accelerometer_, g, 3) == 0)
            frame.acceleration = base::Vec3{g[0], g[1], g[2]} * (-1.f / SDL_STANDARD_GRAVITY);
    } else {
        frame.acceleration = phone_.Step(frameTime_);
    }
}

void SdlInput::FillTouches(InputFrame& frame) {
    // Stepped on every poll, even when fingers take precedence over the pinch. Fingers come first,
    // then the pinch, then the held mouse.
    const std::vector<TouchPoint> pinch = wheel_.Step(frameTime_);
    if (!fingers_.empty()) {
        for (size_t i = 0; i < fingers_.size(); ++i) {
            Finger& f = fingers_[i];
            // The id is the place in the list, so it shifts down when an earlier finger lifts.
            // Moves within one poll add up: x going 10, 14, 19 gives a delta of 9.
            frame.touches.push_back({static_cast<int>(i), f.position, f.position - f.last});
            f.last = f.position;
        }
    } else if (!pinch.empty()) {
        frame.touches = pinch;
    } else if (mouseHeld_) {
        frame.touches.push_back({0, mouse_, mouse_ - mouseLastFrame_});
    }
    mouseLastFrame_ = mouse_;
}

void SdlInput::Handle(const SDL_Event& e, InputFrame& frame) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        frame.quitRequested = true;
        break;
    case SDL_MOUSEMOTION:
        mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        frame.pointerEvents.push_back({PointerEdge::Move, mouse_});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
        // The drag starts from the press itself, so a jump of the pointer before it is not counted
        // as movement.
        if (mouseHeld_) mouseLastFrame_ = mouse_;
        frame.pointerEvents.push_back({mouseHeld_ ? PointerEdge::Down : PointerEdge::Up, mouse_});
        break;
    case SDL_MOUSEWHEEL:
        wheel_.Turn(mouse_, e.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(e.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e.key, e.type == SDL_KEYDOWN, frame);
        break;
    case SDL_TEXTINPUT:
        if (SDL_IsTextInputActive()) frame.text += e.text.text;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            if (onUncovered) onUncovered();
        // Keys let go of while another window had the keyboard never arrive here.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            for (PhoneKey key :
                 {PhoneKey::TiltLeft, PhoneKey::TiltRight, PhoneKey::Pour, PhoneKey::UpsideDown})
                phone_.SetHeld(key, false);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        if (onTexturesLost) onTexturesLost();
        break;
    default:
        break;
    }
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    const base::Vec2 px = PixelSize();
    // Finger positions arrive as shares of the window: (0.25, 0.25) on 1000x2000 pixels is (250,
    // 1500).
    const base::Vec2 at{finger.x * px.x, px.y - finger.y * px.y};
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == finger.fingerId; });
    if (finger.type == SDL_FINGERUP) {
        // A finger that lands and lifts within one poll leaves no touch in the frame.
        if (it != fingers_.end()) fingers_.erase(it);
    } else if (it == fingers_.end()) {
        fingers_.push_back({finger.fingerId, at, at});
    } else {
        it->position = at;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, bool down, InputFrame& frame) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool typing = SDL_IsTextInputActive();
    // Counted before repeats are dropped, so holding the key goes on deleting.
    if (down && code == SDL_SCANCODE_BACKSPACE) ++frame.backspaces;
    if (key.repeat) return;
    switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        // Once set it stays set, so a release in the same poll does not wipe out the press.
        frame.backPressed = frame.backPressed || down;
        break;
    case SDL_SCANCODE_F11:
        if (down && onToggleFullscreen) onToggleFullscreen();
        break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        frame.submitPressed = frame.submitPressed || down;
        break;
    case SDL_SCANCODE_LEFT:
        phone_.SetHeld(PhoneKey::TiltLeft, down);
        break;
    case SDL_SCANCODE_RIGHT:
        phone_.SetHeld(PhoneKey::TiltRight, down);
        break;
    case SDL_SCANCODE_UP:
        phone_.SetHeld(PhoneKey::Pour, down);
        break;
    // A release passes even while typing, so a key held when the text field opened does not stay
    // down.
    case SDL_SCANCODE_B:
        // While a text field takes typing, letters and spaces are text, not phone moves.
        if (!typing || !down) phone_.SetHeld(PhoneKey::UpsideDown, down);
        break;
    case SDL_SCANCODE_SPACE:
        if (down && !typing) phone_.Shake();
        break;
    default:
        break;
    }
}

} // namespace platform::sdl
