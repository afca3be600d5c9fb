/*
 * Plays sounds through the platform's audio device and remembers the voice ids, so that volume,
 * mute and stopping can reach sounds already playing. A main voice of 0 means none. Without a
 * device, playing does nothing, yet mute and volume are still stored for later sounds.
 */
#include "AudioSource.h"

#include "Engine.h"

#include <algorithm>

namespace engine {

platform::AudioDevice* AudioSource::Device() const {
    return Engine::HasCurrent() ? Engine::Current().platform().audio : nullptr;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    platform::AudioDevice* dev = Device();
    if (!dev || clip.empty()) return;
    // Without this, a second Play would leave the old voice sounding with no id to stop it.
    if (main_) dev->Stop(main_);
    main_ = dev->Play(clip, loop, Effective());
}

void AudioSource::Stop() {
    if (platform::AudioDevice* dev = Device(); dev && main_) dev->Stop(main_);
    main_ = 0;
}

void AudioSource::PlayOneShot(const platform::AudioClip& oneShot) {
    platform::AudioDevice* dev = Device();
    if (!dev || oneShot.empty()) return;
    // Forgets the voices that have ended, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [dev](platform::VoiceId v) { return !dev->IsPlaying(v); });
    if (platform::VoiceId v = dev->Play(oneShot, false, Effective())) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
    platform::AudioDevice* dev = Device();
    return dev && main_ && dev->IsPlaying(main_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the effective volume again while keeping the stored one: at 0.6, muting sends 0 and
    // unmuting sends 0.6.
    SetVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    platform::AudioDevice* dev = Device();
    if (!dev) return;
    if (main_) dev->SetVolume(main_, Effective());
    for (platform::VoiceId v : oneShots_)
        dev->SetVolume(v, Effective());
}

void AudioSource::StopAll() {
    Stop();
    if (platform::AudioDevice* dev = Device())
        for (platform::VoiceId v : oneShots_)
            dev->Stop(v);
    oneShots_.clear();
}

void AudioSource::OnDisable() {
    StopAll();
}

} // namespace engine
