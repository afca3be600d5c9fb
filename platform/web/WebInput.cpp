#include "WebInput.h"

#include "WebPage.h"

namespace engine::web {

void WebInput::Poll(InputFrame& frame) {
    sdl_.Poll(frame);
    // A phone's sensor takes over from the keys' simulated phone once it speaks.
    if (const std::optional<Vec3> motion = DeviceMotion()) frame.acceleration = *motion;
    if (TakeBackPresses() > 0) frame.backPressed = true;
    const TypedText typed = TakeTypedText();
    frame.text += typed.text;
    frame.backspaces += typed.backspaces;
    frame.submitPressed = frame.submitPressed || typed.submitted;
}

} // namespace engine::web
