#pragma once

// A small screen in memory with the game's renderer on it, for the tests of the art kit.

#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kittest {

using namespace platform::sdl;

/// A 300 x 300 screen in memory with the game's renderer on it; with a picture folder, the
/// renderer keeps its pictures there as the program does.
class KitScreen {
  public:
    static constexpr int kSize = 300;
    explicit KitScreen(const std::string& pictureFolder = "") {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<SdlRenderer>(
            sdlRenderer_, assets_, [this](const std::string& l) { log.push_back(l); },
            pictureFolder);
    }
    ~KitScreen() {
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_FreeSurface(surface_);
    }
    SdlRenderer& renderer() { return *renderer_; }
    /// A pixel with y up from the bottom, as the engine counts.
    base::Color At(int x, int y) const {
        const auto* row =
            static_cast<const Uint8*>(surface_->pixels) + (kSize - 1 - y) * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
                255};
    }
    /// Every pixel of the screen, rows from the top.
    std::vector<Uint32> Pixels() const {
        std::vector<Uint32> all;
        for (int y = 0; y < kSize; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            all.insert(all.end(), row, row + kSize);
        }
        return all;
    }
    int CountLog(const std::string& part) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    std::vector<std::string> log;

  private:
    AssetLocator assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

/// The pictures a renderer kept in `folder`.
inline std::vector<std::filesystem::path> KeptFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".pic") files.push_back(entry.path());
    return files;
}

inline platform::Quad Box(float x0, float y0, float x1, float y1) {
    return {base::Vec2{x0, y0}, base::Vec2{x1, y0}, base::Vec2{x1, y1}, base::Vec2{x0, y1}};
}

inline void DrawFrames(KitScreen& screen, int frames,
                       const std::function<void(platform::Renderer&)>& draw) {
    for (int i = 0; i < frames; ++i) {
        screen.renderer().BeginFrame(base::Color::White());
        draw(screen.renderer());
        screen.renderer().EndFrame();
    }
}

} // namespace kittest
