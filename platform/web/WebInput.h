#pragma once

#include "platform/Platform.h"

namespace platform::web {

/// The player's input in a browser: SDL's (touches as fingers, the mouse, the keyboard and
/// its simulated phone), with what SDL does not see put in: the device's motion once it has
/// sent a reading, the browser's back gesture as the back key, and what the phone's own
/// keyboard typed.
class WebInput : public InputSource {
  public:
    /// Says where the phone's motion comes from until the sensor speaks.
    WebInput(InputSource& sdl, System& system);
    void Poll(InputFrame& frame) override;

  private:
    InputSource& sdl_;
    System& system_;
    bool sensorHeard_ = false;
};

} // namespace platform::web
