#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

/// Pictures are painted for the size they are drawn at. While a thing's size keeps changing
/// (a panel's shake, a pop, a zoom) that would paint a new picture every frame: instead a
/// picture of the same family at a near size stands in, stretched, and the exact picture is
/// made once the size has held for a few frames. A family is all a picture is painted from
/// but its size; sizes are two numbers in the family's own terms (pixels, or a text's size
/// and wrap width), and only sizes of a like shape stand in for each other.
class StandIns {
  public:
    struct Size {
        int width = 0, height = 0;
    };
    /// Frames a size holds before its exact picture is made.
    static constexpr int kSettleFrames = 4;
    /// How far a stand-in may be stretched, either way.
    static constexpr float kStretch = 1.4f;
    /// How much wider for its height (or narrower) a stand-in may be drawn than it was made:
    /// enough to cover a squash and stretch a few frames at a time.
    static constexpr float kReshape = 0.25f;

    /// Counts `want` as asked for in this frame; true once it has been asked for in the
    /// last few frames running, when its exact picture should be made.
    bool Settled(const std::string& family, Size want, std::uint64_t frame);
    /// The size nearest `want` among `sizes` that may stand in for it.
    static std::optional<Size> Nearest(const std::vector<Size>& sizes, Size want);
    /// The nearest size of the family at hand; `have` tells which still are.
    std::optional<Size> NearestAtHand(const std::string& family, Size want,
                                      const std::function<bool(Size)>& have);
    /// A picture of the family is at hand in this size.
    void Add(const std::string& family, Size size);
    /// Forgets the sizes waiting to settle that were not asked for lately.
    void Tidy(std::uint64_t frame);
    void Clear();

  private:
    struct Wait {
        std::uint64_t lastFrame = 0;
        int frames = 0;
    };

    std::unordered_map<std::string, std::vector<Size>> families_;
    std::unordered_map<std::string, Wait> waits_;
};

} // namespace platform::sdl
