#pragma once

#include "PictureCache.h"
#include "StandIns.h"
#include "Textures.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

/// A picture ready to draw as a texture, with where its body lies in it.
struct ShelvedPicture {
    TexturePtr texture;
    int width = 0, height = 0;
    std::array<float, 4> body{};
    bool opaque = false; ///< no pixel lets anything through (the paper)
};

/// How long one frame may spend painting: past it, pictures that are nowhere to be had but
/// by painting wait for a later frame, so that entering a level with many new pictures does
/// not hold one frame up for all of them. Unlimited unless set.
struct PaintBudget {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::duration> limit;
    Clock::time_point began;
    bool painted = false;  ///< a picture was painted in this frame: one always may be
    bool deferred = false; ///< a picture of this frame waits for a later one
    void NextFrame() {
        began = Clock::now();
        painted = deferred = false;
    }
    bool CanPaint() const { return !limit || !painted || Clock::now() - began < *limit; }
};

/// The pictures of one kind (shapes, or texts) as textures, found in the cheapest place:
/// in memory while they are drawn, on disk between launches, painted only when neither has
/// them; while a size keeps changing a near one stands in (StandIns). Pictures not drawn for
/// a while are let go, so a level's pictures leave with it.
class PictureShelf {
  public:
    using Size = StandIns::Size;
    using Paint = std::function<KeptPicture()>;
    /// The largest picture a size of this kind can be painted as (see PictureLimit).
    using Limit = std::function<PictureLimit(Size)>;
    struct Found {
        const ShelvedPicture* picture = nullptr;
        Size size;             ///< the size it was made for
        bool standIn = false;  ///< made for another size, stretched for now
        bool deferred = false; ///< to be painted in a later frame (the budget is spent)
    };
    /// Drawn frames a picture stays after it was last drawn.
    static constexpr std::uint64_t kKeepFrames = 30;
    /// The same for a picture made while its size was on the move and not drawn again since.
    static constexpr std::uint64_t kPassingFrames = 4;

    PictureShelf(SDL_Renderer* renderer, PictureCache& disk, size_t maxEntries, size_t maxBytes,
                 Limit limit = nullptr);
    /// Paints within `budget` from now on (it outlives the shelf).
    void PaintWithin(PaintBudget* budget) { budget_ = budget; }
    /// The picture of the family at the size; no picture when `paint` gives an empty one.
    Found Get(const std::string& family, Size size, const Paint& paint);
    /// A new frame is drawn: pictures left undrawn for long go.
    void NextFrame(std::uint64_t frame);
    void Clear();
    size_t bytes() const { return memory_.bytes(); }
    size_t painted() const { return painted_; }

  private:
    static std::string KeyOf(const std::string& family, Size size);
    Found Keep(const std::string& family, Size size, ShelvedPicture picture, bool standIn,
               bool moving);
    std::optional<ShelvedPicture> FromDisk(const std::string& family, Size size);
    Found NearOnDisk(const std::string& family, Size size);

    SDL_Renderer* renderer_;
    PictureCache& disk_;
    Limit limit_;
    PaintBudget* budget_ = nullptr;
    LruCache<ShelvedPicture> memory_;
    StandIns standIns_;
    std::uint64_t frame_ = 0;
    size_t painted_ = 0;
    bool readInPlace_; ///< kept files are read straight into their textures
};

/// A finished picture as a texture.
ShelvedPicture Shelve(SDL_Renderer* renderer, const KeptPicture& picture);

} // namespace platform::sdl
