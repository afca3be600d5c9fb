#pragma once

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/SingleInstance.h"

#include <string>
#include <vector>

namespace Wobblewit {

/// One entry of the effect table: the name callers give and the clip it plays.
struct Sfx {
    std::string name;
    engine::AudioClip clip;
};

/// Plays the scene's music and its named effects, following the sound switch.
class AudioManager : public engine::Behaviour, public engine::SingleInstance<AudioManager> {
public:
    /// The effect table; its first six entries are the six "Bubble" variants.
    std::vector<Sfx> sfx;
    /// The music channel with its clip, set in the scene.
    engine::AudioSource* backgroundMusic = nullptr;

    void PlaySfx(const std::string& name);
    void MusicPlay();
    void MusicStop();
    void MusicMute();
    void MusicUnmute();
    void SfxMute();
    void SfxUnmute();
    void MusicFadeOut();

protected:
    void Start() override;
};

} // namespace Wobblewit
