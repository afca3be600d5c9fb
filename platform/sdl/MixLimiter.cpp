#include "MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numeric>

namespace platform::sdl {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      release_(1 -
               std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))),
      delayed_(static_cast<std::size_t>(kLookahead * channels_), 0) {
    wanted_.fill(kMakeUp);
    heldAhead_.fill(kMakeUp);
}

// The gain that keeps one frame of the sum under the ceiling: the make-up where it may.
float MixLimiter::GainFor(const std::int32_t* frame) const {
    std::int64_t peak = 0; // wide enough for the most negative sum
    for (int c = 0; c < channels_; ++c)
        peak = std::max(peak, std::abs(static_cast<std::int64_t>(frame[c])));
    const float level = static_cast<float>(peak) / 32768.f;
    return level * kMakeUp > kCeiling ? kCeiling / level : kMakeUp;
}

// Drops at once to the lowest gain any frame ahead wants and rises back smoothly, so the
// music does not pump with every tap.
float MixLimiter::HeldGain(float wanted) {
    held_ = wanted < held_ ? wanted : held_ + (wanted - held_) * release_;
    return held_;
}

// The frame given out is the oldest of the last kLookahead taken in. Its gain is the mean of
// the gains held as each of those came in, and each of those was no more than the lowest that
// any of the kLookahead frames before it wanted, the frame given out among them: so no frame
// passes the ceiling, and the gain comes down over the frames before a peak, not on it.
void MixLimiter::Process(const std::int32_t* sum, std::int16_t* out, int frames) {
    if (!sum || !out || frames <= 0) return;
    const auto width = static_cast<std::size_t>(channels_);
    for (int f = 0; f < frames; ++f) {
        const std::int32_t* in = sum + static_cast<std::size_t>(f) * width;
        std::copy_n(in, width, delayed_.begin() + static_cast<std::ptrdiff_t>(at_ * channels_));
        wanted_[static_cast<std::size_t>(at_)] = GainFor(in);
        const float lowestAhead = *std::min_element(wanted_.begin(), wanted_.end());
        float& held = heldAhead_[static_cast<std::size_t>(at_)];
        const float newHeld = HeldGain(lowestAhead);
        heldSum_ += static_cast<double>(newHeld) - held;
        held = newHeld;
        at_ = (at_ + 1) % kLookahead;
        // Summed afresh once round the ring, so the running sum never drifts.
        if (at_ == 0) heldSum_ = std::accumulate(heldAhead_.begin(), heldAhead_.end(), 0.0);
        gain_ = static_cast<float>(heldSum_ / kLookahead);
        const std::int32_t* oldest = delayed_.data() + static_cast<std::size_t>(at_) * width;
        std::int16_t* to = out + static_cast<std::size_t>(f) * width;
        for (std::size_t c = 0; c < width; ++c) {
            const float limited = static_cast<float>(oldest[c]) * gain_;
            to[c] = static_cast<std::int16_t>(std::clamp(std::lround(limited), -32768L, 32767L));
        }
    }
}

} // namespace platform::sdl
