/*
 * Finds a picture for a family and size by trying memory, then the disk cache, then painting, and
 * keeps the result as a texture in memory_. Get drives this: Keep puts a new texture into memory_
 * and tells standIns_ its size, so that later calls can offer it for a nearby size. NextFrame sets
 * the frame number that Get's settling test and the dropping of old entries rely on. A Found
 * borrows its picture from memory_, so it is not to be held across NextFrame or Clear.
 */
#include "PictureShelf.h"

#include <algorithm>

namespace platform::sdl {

ShelvedPicture Shelve(SDL_Renderer* renderer, const KeptPicture& picture) {
    const Pixels& px = picture.pixels;
    // One pixel with alpha below 255 makes the picture not opaque: 0xFE000000 shifted right by 24
    // gives 254.
    const bool opaque = std::all_of(px.argb.begin(), px.argb.end(),
                                    [](std::uint32_t p) { return (p >> 24) == 255; });
    return {MakeTexture(renderer, px), px.width, px.height, picture.body, opaque};
}

PictureShelf::PictureShelf(SDL_Renderer* renderer, PictureCache& disk, size_t maxEntries,
                           size_t maxBytes, Limit limit)
    : renderer_(renderer), disk_(disk), limit_(std::move(limit)),
      memory_(maxEntries, maxBytes, kKeepFrames), readInPlace_(RendersOnCpu(renderer)) {}

std::string PictureShelf::KeyOf(const std::string& family, Size size) {
    return family + "@" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

PictureShelf::Found PictureShelf::Keep(const std::string& family, Size size, ShelvedPicture picture,
                                       bool standIn, bool moving) {
    // A picture made while its size is on the move (a squash, a pop) is seldom drawn again.
    const std::optional<std::uint64_t> passing =
        moving ? std::optional<std::uint64_t>(kPassingFrames) : std::nullopt;
    // Four bytes a pixel, so 100 x 50 counts as 20000; the cast comes first so that the product is
    // not worked out in int.
    const size_t bytes = static_cast<size_t>(picture.width) * picture.height * 4;
    ShelvedPicture& kept = memory_.Insert(KeyOf(family, size), std::move(picture), bytes, passing);
    standIns_.Add(family, size);
    return {&kept, size, standIn};
}

std::optional<ShelvedPicture> PictureShelf::FromDisk(const std::string& family, Size size) {
    const PictureLimit limit = limit_ ? limit_(size) : PictureLimit{};
    if (!readInPlace_) {
        const std::optional<KeptPicture> kept = disk_.Load(family, size.width, size.height, limit);
        if (!kept) return std::nullopt;
        return Shelve(renderer_, *kept);
    }
    // The CPU renderer's textures are plain memory: the file is read straight into one, and
    // the picture is neither held twice nor copied on the way.
    OpenTexture open;
    const PixelRoom room = [&](int w, int h) {
        open = OpenNewTexture(renderer_, w, h);
        return open.pixels;
    };
    const std::optional<ReadPicture> read =
        disk_.LoadInto(family, size.width, size.height, limit, room);
    // Runs before `read` is looked at, so a texture opened for a file that then failed to decode
    // goes through it too, and is let go on return.
    TexturePtr texture = Finished(std::move(open));
    if (!read || !texture) return std::nullopt;
    return ShelvedPicture{std::move(texture), read->width, read->height, read->body, read->opaque};
}

PictureShelf::Found PictureShelf::Get(const std::string& family, Size size, const Paint& paint) {
    if (const ShelvedPicture* exact = memory_.Find(KeyOf(family, size))) return {exact, size};
    const bool settled = standIns_.Settled(family, size, frame_);
    if (!settled) {
        // Only a look: finding would count every size of the family as drawn, and none would go.
        const auto have = [&](Size s) { return memory_.Contains(KeyOf(family, s)); };
        if (const std::optional<Size> near = standIns_.NearestAtHand(family, size, have))
            return {memory_.FindInPassing(KeyOf(family, *near)), *near, true};
    }
    if (std::optional<ShelvedPicture> kept = FromDisk(family, size))
        return Keep(family, size, std::move(*kept), false, !settled);
    if (!settled)
        if (const Found near = NearOnDisk(family, size); near.picture) return near;
    if (budget_ && !budget_->CanPaint()) {
        // This frame has painted enough: a near size stands in, or the picture waits.
        budget_->deferred = true;
        const auto have = [&](Size s) { return memory_.Contains(KeyOf(family, s)); };
        if (const std::optional<Size> near = standIns_.NearestAtHand(family, size, have))
            return {memory_.FindInPassing(KeyOf(family, *near)), *near, true};
        return {nullptr, size, false, true};
    }
    const KeptPicture painted = paint();
    // Set even when the painting comes back empty. An empty one is neither stored nor kept, so a
    // later Get may call `paint` again.
    if (budget_) budget_->painted = true;
    if (painted.pixels.empty()) return {}; // nothing to paint it from
    ++painted_;
    disk_.Store(family, size.width, size.height, painted);
    return Keep(family, size, Shelve(renderer_, painted), false, !settled);
}

PictureShelf::Found PictureShelf::NearOnDisk(const std::string& family, Size size) {
    std::vector<Size> sizes;
    for (const auto& [w, h] : disk_.Sizes(family))
        sizes.push_back({w, h});
    const std::optional<Size> near = StandIns::Nearest(sizes, size);
    if (!near) return {};
    // Kept under its own size, not the one asked for: a 64 x 64 file standing in for 70 x 70 is
    // keyed by 64x64, where a later Get can find it in memory. Passed as moving, it gets the short
    // kPassingFrames stay.
    std::optional<ShelvedPicture> kept = FromDisk(family, *near);
    return kept ? Keep(family, *near, std::move(*kept), true, true) : Found{};
}

void PictureShelf::NextFrame(std::uint64_t frame) {
    frame_ = frame;
    memory_.SetFrame(frame);
    memory_.DropUnused(frame);
    if (frame % 10 == 0) standIns_.Tidy(frame);
}

void PictureShelf::Clear() {
    // The files on disk and the painted_ count are left alone, so a cleared picture can come back
    // through FromDisk.
    memory_.Clear();
    standIns_.Clear();
}

} // namespace platform::sdl
