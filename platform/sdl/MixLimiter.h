#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sdl {

/// Keeps the finished mix of music and effects under full scale. The mixer adds its voices
/// with room to spare (each at `kVoiceShare` of its volume) into a sum wider than 16 bits, so
/// nothing is lost even where several loud sounds meet; the limiter then brings the sum back
/// up by `kMakeUp`, and where that would pass `kCeiling` it turns the mix down and lets it
/// come back over a moment, instead of cutting the tops of the waves off. It looks
/// `kLookahead` frames ahead (the mix is heard that much later), so the gain has come down
/// smoothly by the time a loud peak is heard rather than dropping on the peak itself, which
/// would hold a rising wave flat at the ceiling. Only what it gives out is 16 bits wide.
class MixLimiter {
  public:
    static constexpr float kVoiceShare = 0.4f;
    static constexpr float kMakeUp = 1 / kVoiceShare;
    static constexpr float kCeiling = 0.89f; ///< about -1 dB below full scale
    static constexpr float kReleaseSeconds = 0.15f;
    static constexpr int kLookahead = 64; ///< frames: about 1.5 ms at 44.1 kHz

    explicit MixLimiter(int sampleRate, int channels = 2);
    /// The mixer's sum, `frames` interleaved frames of the limiter's channels, limited into
    /// `out` as signed 16-bit samples (as many). What comes out is the sum of
    /// `kLookahead - 1` frames before; the first run starts from silence.
    void Process(const std::int32_t* sum, std::int16_t* out, int frames);
    /// The gain applied to the last frame given out: kMakeUp while nothing is loud.
    float gain() const { return gain_; }

  private:
    float GainFor(const std::int32_t* frame) const;
    float HeldGain(float wanted);

    int channels_;
    float release_;
    float gain_ = kMakeUp;
    float held_ = kMakeUp; ///< the lowest gain wanted ahead, let back up slowly
    std::array<float, kLookahead> wanted_{}, heldAhead_{};
    double heldSum_ = static_cast<double>(kMakeUp) * kLookahead; ///< of heldAhead_, kept running
    std::vector<std::int32_t> delayed_; ///< the last kLookahead frames of the sum
    int at_ = 0;                        ///< where the next frame goes in the three rings
};

} // namespace platform::sdl
