#pragma once

#include "../platform/Platform.h"
#include "Behaviour.h"

#include <vector>

namespace engine {

/// A sound channel on an object: one main clip (music, looping or not) and one-shots that
/// play over each other. Mute and volume apply to everything it plays.
class AudioSource : public Behaviour {
  public:
    platform::AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void PlayOneShot(const platform::AudioClip& oneShot);
    bool isPlaying() const;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    float volume() const { return volume_; }
    void SetVolume(float volume);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    float Effective() const { return mute_ ? 0.f : volume_; }
    platform::AudioDevice* Device() const;
    void StopAll();

    platform::VoiceId main_ = 0;
    std::vector<platform::VoiceId> oneShots_;
    bool mute_ = false;
    float volume_ = 1;
};

} // namespace engine
