#pragma once

#include "DrawOps.h"
#include "Textures.h"
#include "base/Math.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace platform::sdl {

/// Puts a frame's draw ops on the screen, drawing again only the parts that changed since the
/// frame shown wherever the screen still holds that frame: the CPU renderer's screen does, and
/// on a GPU a texture the size of the screen keeps a copy of it while little changes.
class ScreenPatcher {
  public:
    explicit ScreenPatcher(SDL_Renderer* renderer);

    /// Draws the frame's `ops` over the frame on the screen (drawn by `shownOps`), or all of
    /// it on `clear` when `drawAll`; presenting it is left to the caller.
    void Draw(const std::vector<DrawOp>& ops, const std::vector<DrawOp>& shownOps,
              base::Color clear, base::Vec2 size, bool drawAll);
    /// Lets go of the screen's copy, after the graphics device lost its textures.
    void ForgetCopy() { screenCopy_.reset(); }
    /// The share of the screen the last frame drawn drew again (1: all of it).
    double lastPatched() const { return lastPatched_; }

  private:
    std::vector<SDL_Rect> PartsToDraw(const std::vector<DrawOp>& ops,
                                      const std::vector<DrawOp>& shownOps, bool drawAll);
    void DrawOps(const std::vector<DrawOp>& ops, const std::vector<SDL_Rect>& parts,
                 base::Color clear);
    bool DrawOnScreenCopy(const std::vector<SDL_Rect>& parts);
    /// Whether the parts to draw are the whole screen, one rect over all of it.
    bool Whole(const std::vector<SDL_Rect>& parts) const;
    void ShowScreenCopy();
    void Submit(const DrawOp& op, const std::optional<SDL_Rect>& part);
    void SetClip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    base::Vec2 size_;              ///< the screen's, for the frame being drawn
    std::optional<SDL_Rect> clip_; ///< the clip set on the renderer
    bool patchable_;               ///< the screen keeps what was drawn: changed parts are redrawn
    TexturePtr screenCopy_;        ///< elsewhere a texture keeps the frame (DrawOnScreenCopy)
    bool copyHolds_ = false;       ///< the copy holds the frame on the screen
    /// A GPU draws parts again into its copy only when they are few and small.
    static constexpr std::size_t kMostGpuParts = 6;
    static constexpr double kMostGpuShare = 0.3;
    /// Frames drawn whole straight to the screen before one is tried in the copy again.
    static constexpr int kCopyTries = 8;
    int straightFrames_ = 0;
    double lastPatched_ = 1;
};

} // namespace platform::sdl
