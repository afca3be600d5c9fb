/*
 * Keeps music on one audio channel and one-shot effects on another. Start begins the music and
 * subscribes to the persisted sound switch, whose changes then start or stop it. PlaySfx reads the
 * same switch on each call before choosing a clip from the table. The mute calls act on a channel
 * alone and leave the switch as it is.
 */
#include "AudioManager.h"

#include "engine/Engine.h"
#include "game/progression/Persistence.h"

namespace Wobblewit {

void AudioManager::Start() {
    MusicPlay();
    Bind(Persistence::soundState.Subscribe([this](bool on) {
        if (on)
            MusicPlay();
        else
            MusicStop();
    }));
}

engine::AudioSource* AudioManager::Source() {
    // Looked up on first use; a miss is not remembered, so the next call searches again.
    if (!source) source = GetComponent<engine::AudioSource>();
    return source;
}

void AudioManager::PlaySfx(const std::string& name) {
    if (!Persistence::soundState.Value()) return;
    const Sfx* effect = name == "Bubble" ? PickBubble() : Find(name);
    engine::AudioSource* channel = Source();
    if (effect && channel) channel->PlayOneShot(effect->clip);
}

// The names of the six variants are never looked up: the pick is by place in the table.
const Sfx* AudioManager::PickBubble() {
    if (static_cast<int>(sfx.size()) < kBubbleVariants) {
        // The flag limits the message to one, however often "Bubble" is asked for.
        if (!warnedShortTable_)
            engine::Debug::Log("AudioManager: the effect table lacks the six \"Bubble\" variants");
        warnedShortTable_ = true;
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: places 0 to 5 are the six variants.
    return &sfx[static_cast<size_t>(engine::Random::Range(0, kBubbleVariants))];
}

const Sfx* AudioManager::Find(const std::string& name) const {
    // The first match wins, so a later entry with the same name is not found.
    for (const Sfx& entry : sfx)
        if (entry.name == name) return &entry;
    return nullptr;
}

void AudioManager::MusicPlay() {
    if (backgroundMusic) backgroundMusic->Play();
}

void AudioManager::MusicStop() {
    if (backgroundMusic) backgroundMusic->Stop();
}

void AudioManager::MusicMute() {
    if (backgroundMusic) backgroundMusic->SetMute(true);
}

void AudioManager::MusicUnmute() {
    if (backgroundMusic) backgroundMusic->SetMute(false);
}

void AudioManager::SfxMute() {
    if (engine::AudioSource* channel = Source()) channel->SetMute(true);
}

void AudioManager::SfxUnmute() {
    if (engine::AudioSource* channel = Source()) channel->SetMute(false);
}

void AudioManager::MusicFadeOut() {
    StartSequence(MusicFadeOutCor());
}

engine::Sequence AudioManager::MusicFadeOutCor() {
    constexpr float kSteps[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    // Counted from the first step: 1.0 at once, 0.8 after 0.1 s, down to 0.2 after 0.4 s; the line
    // after the loop reaches 0 at about 0.5 s.
    for (float volume : kSteps) {
        if (backgroundMusic) backgroundMusic->SetVolume(volume);
        co_await engine::Seconds(0.1f);
    }
    if (backgroundMusic) backgroundMusic->SetVolume(0);
}

} // namespace Wobblewit
