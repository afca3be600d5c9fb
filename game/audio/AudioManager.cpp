#include "AudioManager.h"

// Thin until the game screen issue gives it its table, music and the sound switch.

namespace Wobblewit {

void AudioManager::Start() {}
void AudioManager::PlaySfx(const std::string&) {}
void AudioManager::MusicPlay() {}
void AudioManager::MusicStop() {}
void AudioManager::MusicMute() {}
void AudioManager::MusicUnmute() {}
void AudioManager::SfxMute() {}
void AudioManager::SfxUnmute() {}
void AudioManager::MusicFadeOut() {}

} // namespace Wobblewit
