/*
 * Looks up the audio source beside it, then passes each sound setting it receives straight to that
 * source's mute.
 */
#include "WhisperUnderGameSound.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/progression/Persistence.h"

namespace Wobblewit {

void WhisperUnderGameSound::OnEnable() {
    source = GetComponent<engine::AudioSource>();
    if (!source)
        engine::Debug::Log("WhisperUnderGameSound: " + gameObject().Path() +
                           " has no whisper channel");
    Bind(Persistence::soundState.Subscribe([this](const bool& soundOn) {
        // Not inverted: sound on means muted here.
        if (source) source->SetMute(soundOn);
    }));
}

} // namespace Wobblewit
