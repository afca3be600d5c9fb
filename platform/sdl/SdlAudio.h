#pragma once

#include "AssetLocator.h"
#include "LogOnce.h"
#include "platform/Platform.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class MixLimiter;

/// Sound through SDL_mixer: every effect on a mixer channel of its own, so effects play over
/// each other and over the music, each at its own volume. A looping clip is the music: it is
/// streamed from its file on the mixer's music channel rather than decoded whole, and set
/// under the effects. The finished mix passes a limiter, so it never clips. Clip key "win"
/// plays assets/sounds/win.ogg; a missing file logs once and plays nothing.
class SdlAudio : public AudioDevice {
  public:
    /// Opens the audio device; `ok()` is false (after one log line) when there is none.
    SdlAudio(const AssetLocator& assets, LogFn log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    std::string PathOf(const std::string& key);
    Mix_Chunk* Chunk(const std::string& key);
    Mix_Music* Music(const std::string& key);
    VoiceId PlayMusic(Mix_Music* music, float volume);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;
    void StartLimiter();

    const AssetLocator& assets_;
    LogOnce log_;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_; ///< null: no such file
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> music_;
    std::vector<VoiceId> owner_; ///< voice on each channel
    VoiceId musicVoice_ = 0;
    VoiceId next_ = 1;
    std::unique_ptr<MixLimiter> limiter_;
};

/// No sound at all (no audio device, or --mute): voices start and are never heard.
class SilentAudio : public AudioDevice {
  public:
    VoiceId Play(const AudioClip&, bool, float) override { return next_++; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId) const override { return false; }

  private:
    VoiceId next_ = 1;
};

} // namespace engine::sdl
