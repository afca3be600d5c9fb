#pragma once

#include "AssetLocator.h"
#include "LogOnce.h"
#include "OggSound.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {

class MixLimiter;

/// Sound on SDL's audio device with a small mixer of its own: every effect is a voice of its
/// own, so effects play over each other and over the music, each at its own volume. A looping
/// clip is the music: it is decoded from its file as it plays rather than whole, and set
/// under the effects. The finished mix passes a limiter, so it never clips. Clip key "win"
/// plays assets/sounds/win.ogg; a missing or unreadable file logs once and plays nothing.
///
/// The device may open after the first frame (it can take a while): voices started before
/// then are heard from the moment it opens.
///
/// Effects stay decoded for the next time they play, up to `kKeptSoundBytes`: beyond that the
/// ones played longest ago go (a level's own sounds leave a while after it), to be decoded
/// again if they play again.
class SdlAudio : public AudioDevice {
  public:
    /// Opens the audio device unless `openLater`; `ok()` is false (after one log line) once
    /// opening failed.
    SdlAudio(const AssetLocator& assets, LogFn log, bool openLater = false);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Decoded effects kept beyond what is playing: the taps and the win, and a level's own.
    static constexpr std::size_t kKeptSoundBytes = 2u << 20;

    /// Opens the device now, if that was left for later.
    void Open();
    /// The program is ending: the device falls silent now and is left open for the process's
    /// end to close, so that leaving does not wait on its thread's last buffers (SDL's close
    /// waits out two of them). See StopSdl.
    void EndWithTheProgram();
    /// Whether a device was left open so.
    static bool AnyLeftOpen() { return leftOpen_; }
    bool ok() const { return !failed_; }
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    /// The bytes of the effects kept decoded.
    std::size_t decodedBytes() const { return decodedBytes_; }

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const DecodedSound> sound; ///< an effect, or
        std::unique_ptr<OggStream> stream;         ///< the music
        std::size_t at = 0;                        ///< next frame of the effect
        bool loop = false;
        int volume = 0; ///< 0..128, of the sample values
    };
    struct KeptSound {
        std::shared_ptr<const DecodedSound> sound; ///< null: unreadable
        std::uint64_t lastPlayed = 0;
    };
    std::string PathOf(const std::string& key);
    std::shared_ptr<const DecodedSound> Sound(const std::string& key);
    void LetGoOfOldSounds(const std::string& keep);
    VoiceId Start(Voice voice);
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(std::int16_t* out, int frames);
    bool MixVoice(Voice& voice, int frames);

    const AssetLocator& assets_;
    LogOnce log_;
    SDL_AudioDeviceID device_ = 0;
    bool failed_ = false;
    bool leaveOpen_ = false;
    static inline bool leftOpen_ = false;
    std::map<std::string, KeptSound> sounds_;
    std::size_t decodedBytes_ = 0;
    std::uint64_t plays_ = 0;
    // Touched by the device's thread too: only with the device locked.
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
    std::vector<std::int16_t> piece_;
    std::unique_ptr<MixLimiter> limiter_;
    VoiceId musicVoice_ = 0;
    VoiceId next_ = 1;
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

} // namespace platform::sdl
