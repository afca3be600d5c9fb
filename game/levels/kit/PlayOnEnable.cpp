/*
 * Looks up the sound channel afresh at each enable and plays it; without one it only logs the
 * object's path.
 */
#include "PlayOnEnable.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Wobblewit {

void PlayOnEnable::OnEnable() {
    if (auto* channel = GetComponent<engine::AudioSource>())
        channel->Play();
    else
        engine::Debug::Log("PlayOnEnable: no sound channel on " + gameObject().Path());
}

} // namespace Wobblewit
