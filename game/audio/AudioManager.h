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
    platform::AudioClip clip;
};

/// Plays the scene's music and its named effects, following the sound switch.
class AudioManager : public engine::Behaviour, public engine::SingleInstance<AudioManager> {
  public:
    /// The "Bubble" variants at the head of the table.
    static constexpr int kBubbleVariants = 6;

    /// The effect table; its first six entries are the six "Bubble" variants.
    std::vector<Sfx> sfx;
    /// The music channel with its clip, set in the scene.
    engine::AudioSource* backgroundMusic = nullptr;

    /// Plays the named effect once over whatever is sounding; "Bubble" picks one of the six
    /// tap sounds at random. Nothing plays with the sound off or for an unknown name.
    void PlaySfx(const std::string& name);
    void MusicPlay();
    void MusicStop();
    void MusicMute();
    void MusicUnmute();
    void SfxMute();
    void SfxUnmute();
    /// Lowers the music to silence in five steps of 0.1 s; it keeps playing at volume 0.
    void MusicFadeOut();

  protected:
    void Start() override;

  private:
    /// The effects channel: the audio channel on the manager's own object.
    engine::AudioSource* Source();
    const Sfx* Find(const std::string& name) const;
    const Sfx* PickBubble();
    engine::Sequence MusicFadeOutCor();

    engine::AudioSource* source = nullptr;
    bool warnedShortTable_ = false;
};

} // namespace Wobblewit
