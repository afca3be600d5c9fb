/*
 * Assembles a scene's sound objects, with the effects' source beside the manager and the music on
 * a child's own source, so that the clip and loop set for the music leave the effects' source
 * alone.
 */
#include "SceneAudio.h"

#include "engine/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/content/Sounds.h"

namespace Wobblewit {

AudioManager& BuildAudioManager(engine::GameObject& managers, const std::string& musicKey) {
    auto& audioGmb = managers.AddChild("AudioManager");
    auto& audio = audioGmb.AddComponent<AudioManager>();
    audioGmb.AddComponent<engine::AudioSource>();
    // The manager picks "Bubble" among the first six entries by place.
    for (int n = 1; n <= AudioManager::kBubbleVariants; ++n)
        audio.sfx.push_back({"Bubble", Sounds::Bubble(n)});
    auto& music = audioGmb.AddChild("Music").AddComponent<engine::AudioSource>();
    music.clip = Sounds::Clip(musicKey);
    music.loop = true;
    audio.backgroundMusic = &music;
    return audio;
}

} // namespace Wobblewit
