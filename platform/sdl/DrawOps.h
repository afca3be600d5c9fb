#pragma once

#include "base/Math.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::sdl {

/// One draw of a frame as SDL makes it, with the screen pixels it can touch: a frame is
/// worked out whole before any of it is drawn, so that the CPU renderer can draw again just
/// the parts of the screen that changed since the frame before.
struct DrawOp {
    enum class Kind : std::uint8_t { Copy, Turned, FillRect, FillQuad };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr; ///< Copy and Turned
    std::uintptr_t serial = 0;      ///< the texture's own number (SerialOf)
    SDL_FRect dst{};                ///< Copy, Turned, FillRect
    double angle = 0;               ///< Turned
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::array<SDL_FPoint, 4> corners{}; ///< FillQuad
    base::Color color;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::optional<SDL_Rect> clip;
    /// Drawn at another size than its picture's: SDL's stretch samples by where it is clipped,
    /// so it is drawn whole or not at all (as a turned one is, which SDL turns whole first).
    bool stretched = false;
    SDL_Rect bounds{}; ///< every pixel it can change

    bool SameAs(const DrawOp& o) const;
    /// Drawn once, unclipped by the parts drawn again, which then hold all of it.
    bool DrawnWhole() const { return stretched || kind == Kind::Turned; }
};

/// The pixels an op can change, from where it goes (and its clip).
SDL_Rect BoundsOf(const DrawOp& op);

/// The parts of the screen that differ between the frame shown (`before`) and the next one
/// (`now`): the places of the ops that changed, in both frames, as rects that do not overlap,
/// holding all of any op drawn whole that they reach. Nothing when the frames draw alike;
/// the whole screen when too much changed for parts to pay.
std::vector<SDL_Rect> ChangedParts(const std::vector<DrawOp>& now,
                                   const std::vector<DrawOp>& before, SDL_Point screen);

} // namespace platform::sdl
