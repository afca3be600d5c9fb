/*
 * Passes effect names to the current audio manager, or drops them without one.
 */
#include "SceneSound.h"

#include "AudioManager.h"

namespace Wobblewit::SceneSound {

void Play(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(name);
}

void Bubble() {
    Play("Bubble");
}

} // namespace Wobblewit::SceneSound
