#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

/// Finds the game's files wherever it was started from: an `assets` folder next to the
/// program or up to three folders above it, then the source tree it was built from; or only
/// the folder named by the environment variable WOBBLEWIT_ASSETS.
class AssetLocator {
  public:
    AssetLocator();
    /// Looks only in these folders (each ending in '/'), for tests and tools.
    explicit AssetLocator(std::vector<std::string> roots) : roots_(std::move(roots)) {}
    /// The full path of a file under assets/ ("sounds/win.ogg"), or "" when there is none.
    std::string Find(const std::string& relative) const;
    /// A font file: assets/fonts/ first (a phone build ships its fonts), then the system's.
    std::string Font(const std::string& fileName) const;
    const std::vector<std::string>& roots() const { return roots_; }
    /// The pictures painted when the game was built (tools/ship-pictures), beside the program
    /// in `pictures/`, or those of the folder WOBBLEWIT_PICTURES names ("" for none).
    static std::string ShippedPictures();

  private:
    std::vector<std::string> roots_;
};

bool FileExists(const std::string& path);

} // namespace engine::sdl
