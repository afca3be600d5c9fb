/*
 * Keeps, per family, the sizes a picture exists in, and separately counts how many frames running
 * a size has been asked for. Settled does the counting, Add records a size, and NearestAtHand
 * searches those records after dropping the ones its caller no longer has.
 */
#include "StandIns.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

/// How far apart two sizes are, as the larger share of the one by the other; two sizes of
/// shapes too unlike are infinitely far.
float Distance(StandIns::Size a, StandIns::Size b) {
    // Sides are raised to at least 1 so that no ratio divides by zero.
    const float ax = static_cast<float>(std::max(a.width, 1)),
                ay = static_cast<float>(std::max(a.height, 1));
    const float bx = static_cast<float>(std::max(b.width, 1)),
                by = static_cast<float>(std::max(b.height, 1));
    const float sx = ax / bx, sy = ay / by;
    // For 100x50 against 120x50 the shape ratio is 0.83, within kReshape, and the distance is 1.2.
    if (std::fabs(sx / sy - 1) > StandIns::kReshape) return INFINITY;
    return std::max(std::max(sx, 1 / sx), std::max(sy, 1 / sy));
}

std::string WaitKey(const std::string& family, StandIns::Size s) {
    return family + "@" + std::to_string(s.width) + "x" + std::to_string(s.height);
}

} // namespace

bool StandIns::Settled(const std::string& family, Size want, std::uint64_t frame) {
    Wait& wait = waits_[WaitKey(family, want)];
    // A second request in the same frame matches neither branch and leaves the count alone; a
    // skipped frame restarts it at 1.
    if (wait.lastFrame + 1 == frame)
        ++wait.frames;
    else if (wait.lastFrame != frame)
        wait.frames = 1;
    wait.lastFrame = frame;
    return wait.frames >= kSettleFrames;
}

std::optional<StandIns::Size> StandIns::Nearest(const std::vector<Size>& sizes, Size want) {
    std::optional<Size> best;
    // Starting at the limit rejects anything stretched further; on a tie the later size wins.
    float bestDistance = kStretch;
    for (Size s : sizes)
        if (const float d = Distance(s, want); d <= bestDistance) {
            best = s;
            bestDistance = d;
        }
    return best;
}

std::optional<StandIns::Size> StandIns::NearestAtHand(const std::string& family, Size want,
                                                      const std::function<bool(Size)>& have) {
    const auto it = families_.find(family);
    if (it == families_.end()) return std::nullopt;
    std::vector<Size>& sizes = it->second;
    std::erase_if(sizes, [&](Size s) { return !have(s); });
    const std::optional<Size> best = Nearest(sizes, want);
    if (sizes.empty()) families_.erase(it);
    return best;
}

void StandIns::Add(const std::string& family, Size size) {
    std::vector<Size>& sizes = families_[family];
    if (std::none_of(sizes.begin(), sizes.end(),
                     [&](Size s) { return s.width == size.width && s.height == size.height; }))
        sizes.push_back(size);
}

void StandIns::Clear() {
    families_.clear();
    waits_.clear();
}

void StandIns::Tidy(std::uint64_t frame) {
    // A size last asked for in frame 10 goes at frame 13, when its run is already broken.
    std::erase_if(waits_, [frame](const auto& w) { return w.second.lastFrame + 2 < frame; });
}

} // namespace platform::sdl
