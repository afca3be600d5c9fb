#pragma once

#include <string>
#include <vector>

namespace platform::sdl {

/// Finds the game's files wherever it was started from. An installed program (the package puts
/// it in games/ and its files in share/games/wobblewit/ beside it) takes them from there alone; a
/// program in a build tree from an `assets` folder next to it or up to three folders above it, then
/// from the source tree it was built from. The environment variable WOBBLEWIT_ASSETS names the only
/// folder instead.
class AssetLocator {
  public:
    /// For this program, from the folder it runs from.
    AssetLocator();
    /// Looks only in these folders (each ending in '/'), for tests and tools.
    explicit AssetLocator(std::vector<std::string> roots) : roots_(std::move(roots)) {}
    /// The full path of a file under assets/ ("sounds/win.ogg"), or "" when there is none.
    std::string Find(const std::string& relative) const;
    /// A font file: assets/fonts/ first (a phone build ships its fonts), then the system's.
    std::string Font(const std::string& fileName) const;
    const std::vector<std::string>& roots() const { return roots_; }
    /// Where the files come from, as one line for the log.
    std::string Describe() const;
    /// The pictures painted when the game was built (tools/ship-pictures): beside the program
    /// in `pictures/`, in the installed files' `pictures/`, or those of the folder
    /// WOBBLEWIT_PICTURES names ("" for none).
    static std::string ShippedPictures();

  private:
    std::vector<std::string> roots_;
};

bool FileExists(const std::string& path);

} // namespace platform::sdl
