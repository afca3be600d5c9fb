/*
 * Plays sounds through the platform's audio device and keeps the voice ids, so that volume, mute
 * and stopping reach the main clip and the one-shots alike. An id of 0 means no voice. Without an
 * engine or a device nothing plays, but volume and mute are still remembered.
 */
#include "AudioSource.h"

#include "Engine.h"

#include <algorithm>

namespace engine {

AudioDevice* AudioSource::Device() const {
    return Engine::HasCurrent() ? Engine::Current().platform().audio : nullptr;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioDevice* dev = Device();
    if (!dev || clip.empty()) return;
    // Once main_ is overwritten the old voice could no longer be stopped.
    if (main_) dev->Stop(main_);
    main_ = dev->Play(clip, loop, Effective());
}

void AudioSource::Stop() {
    if (AudioDevice* dev = Device(); dev && main_) dev->Stop(main_);
    main_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    AudioDevice* dev = Device();
    if (!dev || oneShot.empty()) return;
    // Drops finished voices, so the list does not grow with each sound.
    std::erase_if(oneShots_, [dev](VoiceId v) { return !dev->IsPlaying(v); });
    if (VoiceId v = dev->Play(oneShot, false, Effective())) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
    AudioDevice* dev = Device();
    return dev && main_ && dev->IsPlaying(main_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the kept volume again; Effective turns it into 0 while muted.
    SetVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioDevice* dev = Device();
    if (!dev) return;
    if (main_) dev->SetVolume(main_, Effective());
    for (VoiceId v : oneShots_)
        dev->SetVolume(v, Effective());
}

void AudioSource::StopAll() {
    Stop();
    if (AudioDevice* dev = Device())
        for (VoiceId v : oneShots_)
            dev->Stop(v);
    oneShots_.clear();
}

void AudioSource::OnDisable() {
    StopAll();
}

} // namespace engine
