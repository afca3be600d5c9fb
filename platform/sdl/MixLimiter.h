#pragma once

#include <cstdint>

namespace engine::sdl {

/// Keeps the finished mix of music and effects under full scale. The mixer adds its voices
/// with room to spare (each at `kVoiceShare` of its volume), so their sum does not hit the
/// top even where several loud sounds meet; the limiter then brings the sum back up by
/// `kMakeUp`, and where that would pass `kCeiling` it turns the mix down at once and lets it
/// come back over a moment, instead of cutting the tops of the waves off.
class MixLimiter {
  public:
    static constexpr float kVoiceShare = 0.4f;
    static constexpr float kMakeUp = 1 / kVoiceShare;
    static constexpr float kCeiling = 0.89f; ///< about -1 dB below full scale
    static constexpr float kReleaseSeconds = 0.15f;

    explicit MixLimiter(int sampleRate);
    /// Interleaved signed 16-bit samples, `frames` of `channels` each, in place.
    void Process(std::int16_t* samples, int frames, int channels);
    /// The gain applied to the last frame: kMakeUp while nothing is loud.
    float gain() const { return gain_; }

  private:
    float gain_ = kMakeUp;
    float release_;
};

} // namespace engine::sdl
