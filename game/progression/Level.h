#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
}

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

    /// Takes the taps of `button` until this level is switched off: each tap plays "Bubble",
    /// then runs `onTap`; a win there makes the button pop at once, the right answer's
    /// reaction. A button the scene left unwired (`field` names it) logs one line and binds
    /// nothing.
    void OnTap(engine::Button* button, std::string_view field, std::function<void()> onTap);
    /// The same for the few buttons whose taps make no tap sound.
    void OnSilentTap(engine::Button* button, std::string_view field, std::function<void()> onTap);
    /// Runs `action` after `seconds` of play on the game's wait timer, only if this level
    /// has stayed on since: a wait that fires after the level was left does nothing.
    void WaitThen(float seconds, std::function<void()> action);

    static void PlayBubble();
    /// Plays a named effect when the scene has an audio manager.
    static void PlaySfx(const std::string& name);

  private:
    /// The button whose tap is being handled; a win meanwhile makes it pop.
    engine::Button* answering_ = nullptr;
};

} // namespace Wobblewit
