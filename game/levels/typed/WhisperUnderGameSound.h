#pragma once

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"

namespace Wobblewit {

/// The game's sound drowns a whisper out: the sound channel on this object is muted exactly
/// while the game's sound is on, so only switching the sound off lets the player hear it.
class WhisperUnderGameSound : public engine::Behaviour {
  protected:
    void OnEnable() override;

  private:
    /// The whisper's channel on the level's own object.
    engine::AudioSource* source = nullptr;
};

} // namespace Wobblewit
