/*
 * Builds each frame's input in layers: SDL fills the frame first, the page's motion reading then
 * replaces its acceleration, and back presses and typed text are merged into what SDL reported.
 */
#include "WebInput.h"

#include "WebPage.h"

namespace platform::web {

WebInput::WebInput(InputSource& sdl, System& system) : sdl_(sdl), system_(system) {
    system_.Log(system_.HasKeyboard()
                    ? "input: arrow keys, B and Space move a simulated phone until the "
                      "device's motion sensor reports"
                    : "input: the phone's motion comes from its sensor");
}

void WebInput::Poll(InputFrame& frame) {
    sdl_.Poll(frame);
    // A phone's sensor takes over from the keys' simulated phone once it speaks.
    if (const std::optional<base::Vec3> motion = DeviceMotion()) {
        frame.acceleration = *motion;
        if (!sensorHeard_) system_.Log("input: reading the device's motion sensor");
        sensorHeard_ = true;
    }
    // Taking empties the page's count, so two presses between polls arrive as one, and a count of
    // zero leaves SDL's own back key as it was.
    if (TakeBackPresses() > 0) frame.backPressed = true;
    const TypedText typed = TakeTypedText();
    frame.text += typed.text;
    frame.backspaces += typed.backspaces;
    frame.submitPressed = frame.submitPressed || typed.submitted;
}

} // namespace platform::web
