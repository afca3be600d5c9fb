#pragma once

namespace Wobblewit {

/// A level answered with the game screen's pause button ("Stop Mobil"): while it is the
/// current level the pause button hands each press to it instead of opening the pause panel.
class PauseButtonLevel {
  public:
    virtual ~PauseButtonLevel() = default;
    virtual void Pausing() = 0;
};

} // namespace Wobblewit
