#include "MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::sdl {

MixLimiter::MixLimiter(int sampleRate)
    : release_(1 -
               std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

// The gain drops at the very frame that would pass the ceiling, so no frame does; it rises
// back smoothly, so the music does not pump with every tap.
void MixLimiter::Process(std::int16_t* samples, int frames, int channels) {
    if (!samples || frames <= 0 || channels <= 0) return;
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels;
        int peak = 0;
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::abs(static_cast<int>(frame[c])));
        const float level = static_cast<float>(peak) / 32768.f;
        const float wanted = level * kMakeUp > kCeiling ? kCeiling / level : kMakeUp;
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
        for (int c = 0; c < channels; ++c) {
            const float out = static_cast<float>(frame[c]) * gain_;
            frame[c] = static_cast<std::int16_t>(std::clamp(std::lround(out), -32768L, 32767L));
        }
    }
}

} // namespace engine::sdl
