#include "AssetLocator.h"

#include <SDL.h>
#include <cstdlib>
#include <sys/stat.h>

#ifndef WOBBLEWIT_SOURCE_DIR
#define WOBBLEWIT_SOURCE_DIR "."
#endif

namespace engine::sdl {

namespace {
bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char* const kSystemFontDirs[] = {"/usr/share/fonts/opentype/comic-neue/",
                                       "/usr/share/fonts/truetype/noto/",
                                       "/usr/share/fonts/truetype/comic-neue/"};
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
    std::vector<std::string> candidates;
    if (char* base = SDL_GetBasePath()) {
        std::string dir = base;
        SDL_free(base);
        for (int up = 0; up <= 3; ++up, dir += "../")
            candidates.push_back(dir + "assets/");
    }
    candidates.push_back(std::string(WOBBLEWIT_SOURCE_DIR) + "/assets/");
    for (const std::string& c : candidates)
        if (IsDirectory(c)) roots_.push_back(c);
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

std::string AssetLocator::ShippedPictures() {
    if (const char* named = std::getenv("WOBBLEWIT_PICTURES")) return named;
    char* base = SDL_GetBasePath();
    if (!base) return "";
    const std::string folder = std::string(base) + "pictures";
    SDL_free(base);
    return IsDirectory(folder) ? folder : "";
}

} // namespace engine::sdl
