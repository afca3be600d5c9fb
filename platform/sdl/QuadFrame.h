#pragma once

#include "platform/Platform.h"

#include <SDL.h>
#include <optional>

namespace platform::sdl {

/// Where a picture goes on the screen, as SDL draws it: a rect turned about its centre,
/// mirrored when the quad is.
struct Placement {
    SDL_FRect dst{};
    double angle = 0; ///< degrees, clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

/// A quad of the engine (corners bottom-left, bottom-right, top-right, top-left, y up) in
/// SDL's top-down pixels: its top-left corner, unit axes along its width and down its
/// height, and its size.
class QuadFrame {
  public:
    QuadFrame(const Quad& corners, float screenHeight);

    float width() const { return width_; }
    float height() const { return height_; }
    /// A rect given in the quad's own pixels (origin top-left, y down), turned further by
    /// `extraDegrees` about the quad's centre.
    Placement Place(float x, float y, float w, float h, float extraDegrees = 0) const;
    /// The corner points in SDL's pixels, for plain filled quads.
    SDL_FPoint Corner(int index) const { return points_[index]; }
    /// The rect the quad covers when it stands upright (not turned, sheared or mirrored).
    std::optional<SDL_FRect> UprightRect() const;

  private:
    SDL_FPoint points_[4]{};
    SDL_FPoint origin_{}, u_{}, v_{};
    float width_ = 0, height_ = 0;
    bool mirrored_ = false;
};

} // namespace platform::sdl
