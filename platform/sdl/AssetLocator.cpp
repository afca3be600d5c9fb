#include "AssetLocator.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#ifndef WOBBLEWIT_SOURCE_DIR
#define WOBBLEWIT_SOURCE_DIR "."
#endif
// The installed files, from the installed program's folder (the build names it from the
// package's layout).
#ifndef WOBBLEWIT_INSTALLED_DATA
#define WOBBLEWIT_INSTALLED_DATA "../share/games/wobblewit/"
#endif

namespace platform::sdl {

namespace {
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char* const kSystemFontDirs[] = {"/usr/share/fonts/opentype/comic-neue/",
                                       "/usr/share/fonts/truetype/noto/",
                                       "/usr/share/fonts/truetype/comic-neue/"};

/// The folder this program runs from, ending in '/' ("" when SDL cannot tell).
std::string ProgramDir() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

std::string InstalledData(const std::string& programDir) {
    if (programDir.empty()) return "";
    // Said without the "..", as the log names it.
    const std::string dir =
        std::filesystem::path(programDir + WOBBLEWIT_INSTALLED_DATA).lexically_normal().string();
    return IsDirectory(dir) ? dir : "";
}

/// The folders of a program in `programDir` (ending in '/'), WOBBLEWIT_ASSETS aside.
std::vector<std::string> RootsForProgramIn(const std::string& programDir) {
    // An installed program never mixes in a source tree that happens to lie where it was built.
    if (std::string installed = InstalledData(programDir); !installed.empty()) return {installed};
    std::vector<std::string> candidates;
    if (!programDir.empty()) {
        std::string dir = programDir;
        for (int up = 0; up <= 3; ++up, dir += "../")
            candidates.push_back(dir + "assets/");
    }
    candidates.push_back(std::string(WOBBLEWIT_SOURCE_DIR) + "/assets/");
    std::vector<std::string> roots;
    for (const std::string& c : candidates)
        if (IsDirectory(c)) roots.push_back(c);
    return roots;
}

/// The shipped pictures of a program in `programDir`, WOBBLEWIT_PICTURES aside.
std::string ShippedPicturesIn(const std::string& programDir) {
    if (programDir.empty()) return "";
    if (IsDirectory(programDir + "pictures")) return programDir + "pictures";
    const std::string installed = InstalledData(programDir);
    return !installed.empty() && IsDirectory(installed + "pictures") ? installed + "pictures" : "";
}

} // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

AssetLocator::AssetLocator() {
    // A folder named by WOBBLEWIT_ASSETS is the only one: a copy with files taken out or
    // spoilt shows how the game copes. Fonts it lacks still come from the system.
    if (const char* only = std::getenv("WOBBLEWIT_ASSETS"); only && *only) {
        roots_.push_back(std::string(only) + "/");
        return;
    }
    roots_ = RootsForProgramIn(ProgramDir());
}

std::string AssetLocator::Find(const std::string& relative) const {
    for (const std::string& root : roots_)
        if (FileExists(root + relative)) return root + relative;
#ifdef __ANDROID__
    // Inside the app package there are no files to look at; SDL opens its assets by name.
    if (SDL_RWops* packaged = SDL_RWFromFile(relative.c_str(), "rb")) {
        SDL_RWclose(packaged);
        return relative;
    }
#endif
    return "";
}

std::string AssetLocator::Font(const std::string& fileName) const {
    if (std::string shipped = Find("fonts/" + fileName); !shipped.empty()) return shipped;
    for (const char* dir : kSystemFontDirs)
        if (FileExists(dir + fileName)) return dir + fileName;
    return "";
}

std::string AssetLocator::Describe() const {
    if (roots_.empty())
        return "assets: no assets folder found (WOBBLEWIT_ASSETS names one); the game plays "
               "without its sounds";
    std::string line = "assets: from ";
    for (size_t i = 0; i < roots_.size(); ++i)
        line +=
            (i > 0 ? ", " : "") + roots_[i] + (IsDirectory(roots_[i]) ? "" : " (no such folder)");
    const std::string shipped = ShippedPictures();
    return line + "; first screens' pictures " + (shipped.empty() ? "none" : "from " + shipped);
}

std::string AssetLocator::ShippedPictures() {
    if (const char* named = std::getenv("WOBBLEWIT_PICTURES")) return named;
    return ShippedPicturesIn(ProgramDir());
}

} // namespace platform::sdl
