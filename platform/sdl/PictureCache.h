#pragma once

#include "LogOnce.h"
#include "Pixels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

/// A painted picture as kept: its pixels and where its body lies in them.
struct KeptPicture {
    Pixels pixels;
    std::array<float, 4> body{}; ///< x, y, width, height in the picture's pixels
};

/// Room for a picture's pixels as it is read: `width` x `height` of them, rows `width`
/// pixels apart; null when there is none to give.
using PixelRoom = std::function<std::uint32_t*(int width, int height)>;
/// A picture read into the room it was given: its size, where its body lies in it and
/// whether every pixel of it is opaque.
struct ReadPicture {
    int width = 0, height = 0;
    std::array<float, 4> body{};
    bool opaque = false;
};

/// The largest picture, in pixels a side, that a request can use: a kept file claiming more
/// is refused before any room is made for it. The painters make no picture larger than this
/// default (a text block is cut at 4096 pixels a side).
struct PictureLimit {
    int width = 4160, height = 4160;
};

/// Pictures painted in an earlier run (shapes, texts, emoji), kept on disk by everything they
/// were painted from, so that a launch shows its first frame without painting. A picture
/// belongs to a family (all it was painted from but its size) and has a size in the family's
/// own terms. A file that is damaged, foreign or written by another painter is ignored with
/// one log line and painted again; a folder that cannot be written keeps nothing.
class PictureCache {
  public:
    /// Keeps nothing until opened: a renderer without a folder paints every picture itself.
    PictureCache() : log_(nullptr) {}
    /// Keeps pictures in `folder` (made when missing) from now on. `version` names the
    /// painters: pictures of another version are never read. At most `budget` bytes stay,
    /// the longest unused files going first when the cache closes.
    void Open(const std::string& folder, const std::string& version, LogFn log,
              std::uint64_t budget = kDefaultBudget);
    /// Also reads the pictures of `folder` (painted when the game was built), where the
    /// folder opened has none of its own; nothing is ever written there.
    void Ship(const std::string& folder) { shipped_ = folder; }
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    static constexpr std::uint64_t kDefaultBudget = 96ull << 20;

    bool enabled() const { return !folder_.empty(); }
    std::optional<KeptPicture> Load(const std::string& family, int width, int height,
                                    PictureLimit limit = {});
    /// The same with the pixels read into `room` (a texture's own memory, say), so that
    /// they are not held twice on their way.
    std::optional<ReadPicture> LoadInto(const std::string& family, int width, int height,
                                        PictureLimit limit, const PixelRoom& room);
    void Store(const std::string& family, int width, int height, const KeptPicture& picture);
    /// The sizes kept of a family, as the folder held them when first asked.
    std::vector<std::pair<int, int>> Sizes(const std::string& family);

  private:
    static std::string NameOf(std::uint64_t familyHash, int width, int height);
    std::optional<ReadPicture> Read(const std::string& path, const std::string& family, int width,
                                    int height, PictureLimit limit, const PixelRoom& room,
                                    bool& missing);
    void Ignore(const std::string& path, const std::string& why);
    void ReadListing();
    void Prune() const;

    std::string folder_, version_, shipped_;
    std::uint64_t budget_ = kDefaultBudget;
    LogOnce log_;
    bool listed_ = false;
    std::map<std::uint64_t, std::vector<std::pair<int, int>>> sizes_;
    std::set<std::string> used_; ///< files read in this run
};

/// FNV-1a: the hash of the file names and of the pixels kept (the same on every machine).
std::uint64_t HashOf(const void* data, std::size_t bytes);
inline std::uint64_t HashOf(const std::string& text) {
    return HashOf(text.data(), text.size());
}

} // namespace platform::sdl
