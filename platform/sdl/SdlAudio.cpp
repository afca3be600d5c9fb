#include "SdlAudio.h"

#include "MixLimiter.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr int kChannels = 24, kMaxChannels = 96;
/// The mix's balance: the music sits under the effects, so a tap, a loss or a win is heard
/// clearly over it.
constexpr float kMusicLevel = 0.5f, kEffectLevel = 0.9f;

// Every voice goes into the mixer at the limiter's share, the room its sum needs.
int MixVolume(float volume) {
    const float share = volume * MixLimiter::kVoiceShare;
    return std::clamp(static_cast<int>(std::lround(share * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void LimitMix(void* limiter, Uint8* stream, int bytes) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || channels <= 0) return;
    static_cast<MixLimiter*>(limiter)->Process(reinterpret_cast<std::int16_t*>(stream),
                                               bytes / (2 * channels), channels);
}

/// Clip keys are names, never paths: nothing outside assets/sounds/ can be opened.
bool IsPlainName(const std::string& key) {
    return !key.empty() && key.size() < 64 && std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}
} // namespace

SdlAudio::SdlAudio(const AssetLocator& assets, LogFn log) : assets_(assets), log_(std::move(log)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Log(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    open_ = true;
    Mix_Init(MIX_INIT_OGG);
    owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    StartLimiter();
}

// The limiter runs on SDL's audio thread and touches nothing but its own state.
void SdlAudio::StartLimiter() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) {
        log_.Log("audio: the mix is not 16-bit; it plays without its limiter");
        return;
    }
    limiter_ = std::make_unique<MixLimiter>(frequency);
    Mix_SetPostMix(LimitMix, limiter_.get());
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

std::string SdlAudio::PathOf(const std::string& key) {
    const std::string path = IsPlainName(key) ? assets_.Find("sounds/" + key + ".ogg") : "";
    if (path.empty())
        log_(key, "audio: no sound \"" + key + "\" (no file assets/sounds/" + key + ".ogg)");
    return path;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& key) {
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    const std::string path = PathOf(key);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!path.empty() && !chunk) log_(key, "audio: cannot read \"" + key + "\": " + Mix_GetError());
    chunks_[key].reset(chunk);
    return chunk;
}

Mix_Music* SdlAudio::Music(const std::string& key) {
    if (auto it = music_.find(key); it != music_.end()) return it->second.get();
    const std::string path = PathOf(key);
    Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!path.empty() && !music) log_(key, "audio: cannot read \"" + key + "\": " + Mix_GetError());
    music_[key].reset(music);
    return music;
}

VoiceId SdlAudio::PlayMusic(Mix_Music* music, float volume) {
    Mix_VolumeMusic(MixVolume(volume * kMusicLevel));
    if (Mix_PlayMusic(music, -1) != 0) return 0;
    return musicVoice_ = next_++;
}

int SdlAudio::FreeChannel() {
    for (size_t c = 0; c < owner_.size(); ++c)
        if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    if (owner_.size() >= kMaxChannels) return -1;
    const size_t before = owner_.size();
    owner_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(before * 2))), 0);
    return owner_.size() > before ? static_cast<int>(before) : -1;
}

VoiceId SdlAudio::Play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || clip.empty()) return 0;
    // One music streams at a time; a second loop plays as an effect that repeats.
    if (loop && !Mix_PlayingMusic())
        if (Mix_Music* music = Music(clip.key)) return PlayMusic(music, volume);
    Mix_Chunk* chunk = Chunk(clip.key);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return 0;
    Mix_Volume(channel, MixVolume(volume * kEffectLevel));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    owner_[static_cast<size_t>(channel)] = next_;
    return next_++;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    if (voice <= 0) return -1;
    const auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : static_cast<int>(it - owner_.begin());
}

void SdlAudio::Stop(VoiceId voice) {
    if (voice > 0 && voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owner_[static_cast<size_t>(channel)] = 0;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (voice > 0 && voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume * kMusicLevel));
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, MixVolume(volume * kEffectLevel));
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

} // namespace engine::sdl
