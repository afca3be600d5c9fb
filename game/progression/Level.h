#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace Wobblewit {

/// Base of every level: the contract through which a level reports its outcome and through
/// which the keyboard, the number pad and draggable items reach it.
class Level : public engine::Behaviour {
  public:
    /// Called by a draggable item inside this level when a drag begins and ends.
    virtual void BeginDragItem() {}
    virtual void EndDragItem() {}
    /// One key of the letter keyboard or number pad: a lower-case letter, a digit or
    /// "backspace". The default plays "Bubble"; overrides call it first.
    virtual void Keyboard(const std::string& n);

  protected:
    /// With skip the manager advances at once (no sound, no panel); otherwise "True" plays and
    /// the success sequence starts. `delay` is handed on and changes nothing.
    void Win(bool delay, bool skip);
    /// Plays "False", then takes a life.
    void Lose();
};

} // namespace Wobblewit
