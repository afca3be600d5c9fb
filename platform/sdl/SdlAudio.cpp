#include "SdlAudio.h"

#include "MixLimiter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr int kMaxVoices = 96, kFullVolume = 128, kDeviceFrames = 1024;
/// The mix's balance: the music sits under the effects, so a tap, a loss or a win is heard
/// clearly over it.
constexpr float kMusicLevel = 0.5f, kEffectLevel = 0.9f;

// Every voice goes into the mix at the limiter's share, the room its sum needs.
int MixVolume(float volume) {
    const float share = volume * MixLimiter::kVoiceShare;
    return std::clamp(static_cast<int>(std::lround(share * kFullVolume)), 0, kFullVolume);
}

/// Clip keys are names, never paths: nothing outside assets/sounds/ can be opened.
bool IsPlainName(const std::string& key) {
    return !key.empty() && key.size() < 64 && std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

std::size_t BytesOf(const std::shared_ptr<const DecodedSound>& sound) {
    return sound ? sound->samples.size() * sizeof(std::int16_t) : 0;
}

/// Holds the device's thread off the voices while it lives.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};
} // namespace

SdlAudio::SdlAudio(const AssetLocator& assets, LogFn log, bool openLater)
    : assets_(assets), log_(std::move(log)),
      limiter_(std::make_unique<MixLimiter>(kMixRate, kMixChannels)) {
    voices_.reserve(kMaxVoices);
    if (!openLater) Open();
}

void SdlAudio::Open() {
    if (device_ || failed_) return;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannels;
    want.samples = kDeviceFrames;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0)) == 0) {
        log_.Log(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        failed_ = true;
        voices_.clear(); // no device thread runs: nothing to hold off
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::EndWithTheProgram() {
    if (!device_) return;
    // Paused under the device's lock: its callback has returned and is not called again.
    SDL_PauseAudioDevice(device_, 1);
    leaveOpen_ = leftOpen_ = true;
}

SdlAudio::~SdlAudio() {
    if (device_ && !leaveOpen_) SDL_CloseAudioDevice(device_);
}

std::string SdlAudio::PathOf(const std::string& key) {
    const std::string path = IsPlainName(key) ? assets_.Find("sounds/" + key + ".ogg") : "";
    if (path.empty())
        log_(key, "audio: no sound \"" + key + "\" (no file assets/sounds/" + key + ".ogg)");
    return path;
}

std::shared_ptr<const DecodedSound> SdlAudio::Sound(const std::string& key) {
    ++plays_;
    if (auto it = sounds_.find(key); it != sounds_.end()) {
        it->second.lastPlayed = plays_;
        return it->second.sound;
    }
    const std::string path = PathOf(key);
    std::string why;
    std::shared_ptr<const DecodedSound> sound = path.empty() ? nullptr : DecodeOgg(path, why);
    if (!path.empty() && !sound) log_(key, "audio: cannot read \"" + key + "\": " + why);
    sounds_[key] = {sound, plays_};
    decodedBytes_ += BytesOf(sound);
    LetGoOfOldSounds(key);
    return sound;
}

// The effects played longest ago go until the rest fit. One a voice still plays stays (else
// the device's thread would free it when the voice ends); an unreadable sound stays known,
// so that it is logged once.
void SdlAudio::LetGoOfOldSounds(const std::string& keep) {
    while (decodedBytes_ > kKeptSoundBytes) {
        auto oldest = sounds_.end();
        for (auto it = sounds_.begin(); it != sounds_.end(); ++it)
            if (it->second.sound && it->second.sound.use_count() == 1 && it->first != keep &&
                (oldest == sounds_.end() || it->second.lastPlayed < oldest->second.lastPlayed))
                oldest = it;
        if (oldest == sounds_.end()) return;
        decodedBytes_ -= BytesOf(oldest->second.sound);
        sounds_.erase(oldest);
    }
}

VoiceId SdlAudio::Start(Voice voice) {
    DeviceLock lock(device_);
    if (voices_.size() >= kMaxVoices) return 0;
    voice.id = next_++;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

VoiceId SdlAudio::Play(const AudioClip& clip, bool loop, float volume) {
    if (failed_ || clip.empty()) return 0;
    // One music streams at a time; a second loop plays as an effect that repeats.
    if (loop && !IsPlaying(musicVoice_)) {
        const std::string path = PathOf(clip.key);
        std::string why;
        std::unique_ptr<OggStream> stream =
            path.empty() ? nullptr : OggStream::Open(path, true, why);
        if (!path.empty() && !stream)
            log_(clip.key, "audio: cannot read \"" + clip.key + "\": " + why);
        if (!stream) return 0;
        Voice music;
        music.stream = std::move(stream);
        music.loop = true;
        music.volume = MixVolume(volume * kMusicLevel);
        return musicVoice_ = Start(std::move(music));
    }
    std::shared_ptr<const DecodedSound> sound = Sound(clip.key);
    if (!sound) return 0;
    Voice effect;
    effect.sound = std::move(sound);
    effect.loop = loop;
    effect.volume = MixVolume(volume * kEffectLevel);
    return Start(std::move(effect));
}

void SdlAudio::Stop(VoiceId voice) {
    std::unique_ptr<OggStream> ended; // closed after the lock is let go
    DeviceLock lock(device_);
    const auto it = std::find_if(voices_.begin(), voices_.end(),
                                 [voice](const Voice& v) { return v.id == voice; });
    if (voice <= 0 || it == voices_.end()) return;
    ended = std::move(it->stream);
    voices_.erase(it);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    DeviceLock lock(device_);
    for (Voice& v : voices_)
        if (v.id == voice && voice > 0)
            v.volume = MixVolume(volume * (voice == musicVoice_ ? kMusicLevel : kEffectLevel));
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    DeviceLock lock(device_);
    return voice > 0 && std::any_of(voices_.begin(), voices_.end(),
                                    [voice](const Voice& v) { return v.id == voice; });
}

// On the device's thread, with the device locked.
void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->Mix(reinterpret_cast<std::int16_t*>(stream), bytes / (2 * kMixChannels));
}

void SdlAudio::Mix(std::int16_t* out, int frames) {
    const auto samples = static_cast<std::size_t>(frames) * kMixChannels;
    sum_.assign(samples, 0);
    std::erase_if(voices_, [&](Voice& v) { return !MixVoice(v, frames); });
    // The whole sum goes to the limiter: loud voices that meet pass 16 bits, and only the
    // limited mix is narrowed to what the device plays.
    limiter_->Process(sum_.data(), out, frames);
}

// Adds one voice to the sum; false once it has ended.
bool SdlAudio::MixVoice(Voice& voice, int frames) {
    const std::int16_t* from = nullptr;
    std::size_t have = 0;
    if (voice.stream) {
        piece_.resize(static_cast<std::size_t>(frames) * kMixChannels);
        have = static_cast<std::size_t>(voice.stream->Read(piece_.data(), frames));
        from = piece_.data();
    }
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(frames)) {
        if (voice.sound) {
            if (voice.at >= voice.sound->frames()) {
                if (!voice.loop) return false;
                voice.at = 0;
            }
            from = voice.sound->samples.data() + voice.at * kMixChannels;
            have =
                std::min(voice.sound->frames() - voice.at, static_cast<std::size_t>(frames) - done);
            voice.at += have;
        } else if (have == 0) {
            return false;
        }
        for (std::size_t i = 0; i < have * kMixChannels; ++i)
            sum_[done * kMixChannels + i] += from[i] * voice.volume / kFullVolume;
        done += have;
        if (voice.stream) return have == static_cast<std::size_t>(frames);
    }
    return true;
}

} // namespace platform::sdl
