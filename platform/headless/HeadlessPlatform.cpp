/*
 * Keeps sound, input and system calls in memory so they can be inspected without a device. Voices
 * are not ticked: whether one plays is worked out on demand from the public clock now, which the
 * code here only reads, so its owner must advance it.
 */
#include "HeadlessPlatform.h"

#include <algorithm>
#include <cstdio>

namespace platform::headless {

VoiceId HeadlessAudio::Play(const AudioClip& clip, bool loop, float volume) {
    played.push_back({clip.key, now, loop, volume});
    const VoiceId id = next_++;
    voices_[id] = {clip.key, now,   clip.lengthSeconds > 0 ? clip.lengthSeconds : 0.5,
                   loop,     false, volume};
    return id;
}

void HeadlessAudio::Stop(VoiceId voice) {
    // The entry is marked rather than erased, so VolumeOf still answers for a stopped voice.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void HeadlessAudio::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudio::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    // The end is exclusive: a half-second clip started at 2.0 no longer plays at 2.5.
    return it->second.loop || now < it->second.start + it->second.length;
}

float HeadlessAudio::VolumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.volume;
}

std::vector<std::string> HeadlessAudio::Playing() const {
    std::vector<std::string> out;
    for (const auto& [id, v] : voices_)
        if (IsPlaying(id)) out.push_back(v.clip);
    return out;
}

void HeadlessInput::Poll(InputFrame& frame) {
    // The move leaves next unspecified, so it is reset before the lasting parts are copied back
    // from frame.
    frame = std::move(next);
    // What persists between frames: where the pointer is, held fingers, the phone's pose.
    next = InputFrame{};
    next.pointerPresent = frame.pointerPresent;
    next.pointerPosition = frame.pointerPosition;
    next.acceleration = frame.acceleration;
    next.touches = frame.touches;
    // A held finger stays down, but its movement has been delivered and must not count again next
    // frame.
    for (auto& t : next.touches)
        t.delta = {};
}

void HeadlessSystem::Log(const std::string& line) {
    log.push_back(line);
    if (echo) std::fprintf(stderr, "[log] %s\n", line.c_str());
}

bool HeadlessSystem::SceneReady(const std::string& scene) {
    return std::find(scenesNotReady.begin(), scenesNotReady.end(), scene) == scenesNotReady.end();
}

} // namespace platform::headless
