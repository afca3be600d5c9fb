/*
 * Turns Ogg Vorbis files into the mix's format, either whole in memory or piece by piece as they
 * play. Both ways open the file with OpenVorbis and push what DecodeInto decodes into an SDL audio
 * stream, which converts channels and rate; finished samples are drawn from its other end. The
 * stream may hold samples back for resampling, so it is flushed once no more input will come,
 * before the rest is taken.
 */
#include "OggSound.h"

#include <vorbis/vorbisfile.h>

namespace platform::sdl {

struct VorbisFile {
    OggVorbis_File vf{};
    int channels = 0;
    long rate = 0;
    ~VorbisFile() { ov_clear(&vf); }
};

namespace {

constexpr int kDecodeBytes = 8192;
// Counted in samples, not frames: 10 * 60 * 44100 * 2 = 52,920,000, ten minutes of stereo. A
// longer sound is cut near there, not refused.
constexpr std::size_t kLongestSound = 10u * 60 * kMixRate * kMixChannels;

/// Opens the file and reads its format; null with `why` set when it is not Ogg Vorbis.
std::unique_ptr<VorbisFile> OpenVorbis(const std::string& path, std::string& why) {
    auto file = std::make_unique<VorbisFile>();
    const int opened = ov_fopen(path.c_str(), &file->vf);
    if (opened != 0) {
        why = opened == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "cannot be read";
        // A failed open leaves nothing to clear.
        file->vf = OggVorbis_File{};
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vf, -1);
    if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000) {
        why = "an odd format";
        return nullptr;
    }
    file->channels = info->channels;
    file->rate = info->rate;
    return file;
}

SDL_AudioStream* Converter(int channels, long rate) {
    return SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate),
                              AUDIO_S16SYS, kMixChannels, kMixRate);
}

/// Decodes the next piece into the converter; 0 at the end, below 0 on damage.
long DecodeInto(OggVorbis_File& vf, SDL_AudioStream* convert) {
    char buffer[kDecodeBytes];
    int section = 0;
    const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    // A converter that refuses the bytes counts as damage, so callers have one failure to handle.
    if (got > 0 && SDL_AudioStreamPut(convert, buffer, static_cast<int>(got)) != 0) return -1;
    return got;
}

} // namespace

std::shared_ptr<const DecodedSound> DecodeOgg(const std::string& path, std::string& why) {
    std::unique_ptr<VorbisFile> file = OpenVorbis(path, why);
    if (!file) return nullptr;
    SDL_AudioStream* convert = Converter(file->channels, file->rate);
    if (!convert) {
        why = SDL_GetError();
        return nullptr;
    }
    auto sound = std::make_shared<DecodedSound>();
    long got = 0;
    while ((got = DecodeInto(file->vf, convert)) > 0 && sound->samples.size() < kLongestSound) {
        const int ready = SDL_AudioStreamAvailable(convert);
        const std::size_t at = sound->samples.size();
        // SDL counts bytes and the vector 16-bit samples: 4096 bytes ready add 2048 samples, or
        // 1024 stereo frames.
        sound->samples.resize(at + static_cast<std::size_t>(ready) / 2);
        SDL_AudioStreamGet(convert, sound->samples.data() + at, ready);
    }
    SDL_AudioStreamFlush(convert);
    const int rest = SDL_AudioStreamAvailable(convert);
    const std::size_t at = sound->samples.size();
    sound->samples.resize(at + static_cast<std::size_t>(rest) / 2);
    SDL_AudioStreamGet(convert, sound->samples.data() + at, rest);
    SDL_FreeAudioStream(convert);
    sound->samples.resize(sound->frames() * kMixChannels);
    // Kept for as long as it plays again: no room grown while decoding stays with it.
    sound->samples.shrink_to_fit();
    // Damage part-way throws away everything decoded so far, unlike OggStream, which plays out
    // what it has.
    if (got < 0 || sound->samples.empty()) {
        why = got < 0 ? "damaged" : "silent";
        return nullptr;
    }
    return sound;
}

std::unique_ptr<OggStream> OggStream::Open(const std::string& path, bool loop, std::string& why) {
    std::unique_ptr<OggStream> stream(new OggStream());
    stream->file_ = OpenVorbis(path, why);
    if (!stream->file_) return nullptr;
    stream->convert_ = Converter(stream->file_->channels, stream->file_->rate);
    if (!stream->convert_) {
        why = SDL_GetError();
        return nullptr;
    }
    stream->loop_ = loop;
    return stream;
}

OggStream::~OggStream() {
    if (convert_) SDL_FreeAudioStream(convert_);
}

// One more piece of the file into the converter; at the end, the start again or the end.
bool OggStream::Refill() {
    const long got = DecodeInto(file_->vf, convert_);
    if (got > 0) return true;
    // Only a clean end loops; damage or a failed seek ends even a looping stream. The converter is
    // not flushed here, so the start follows the end without a break. True may mean that nothing
    // was added yet: Read simply asks again.
    if (got == 0 && loop_ && ov_pcm_seek(&file_->vf, 0) == 0) return true;
    SDL_AudioStreamFlush(convert_);
    ended_ = true;
    return false;
}

int OggStream::Read(std::int16_t* out, int frames) {
    const int wanted = frames * kMixChannels * 2;
    // Decodes only until this request is covered: 512 frames need 2048 bytes. After the end, the
    // flushed remainder is handed out first, then 0 frames.
    while (!ended_ && SDL_AudioStreamAvailable(convert_) < wanted && Refill()) {
    }
    const int got = SDL_AudioStreamGet(convert_, out, wanted);
    return got > 0 ? got / (kMixChannels * 2) : 0;
}

} // namespace platform::sdl
