#pragma once

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {

/// The mix's format: signed 16-bit stereo at 44.1 kHz, the samples interleaved.
constexpr int kMixRate = 44100, kMixChannels = 2;

/// A short sound decoded whole, in the mix's format.
struct DecodedSound {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / kMixChannels; }
};

/// An Ogg Vorbis file decoded into the mix's format; null with `why` set when it cannot be.
std::shared_ptr<const DecodedSound> DecodeOgg(const std::string& path, std::string& why);

struct VorbisFile;

/// An Ogg Vorbis file decoded as it plays (the music), in the mix's format, from its start
/// again when it ends if it loops.
class OggStream {
  public:
    /// Null with `why` set when the file cannot be read.
    static std::unique_ptr<OggStream> Open(const std::string& path, bool loop, std::string& why);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// Fills up to `frames` frames; fewer only once a sound that does not loop has ended.
    int Read(std::int16_t* out, int frames);

  private:
    OggStream() = default;
    bool Refill();

    std::unique_ptr<VorbisFile> file_;
    SDL_AudioStream* convert_ = nullptr;
    bool loop_ = false, ended_ = false;
};

} // namespace platform::sdl
