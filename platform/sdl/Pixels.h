#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

/// A picture being painted on the CPU: straight (not premultiplied) ARGB, one uint32 a pixel
/// (0xAARRGGBB), rows from the top. Textures are made from it once it is finished.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;

    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::size_t bytes() const { return argb.size() * 4; }
};

inline std::uint32_t PackArgb(float a, float r, float g, float b) {
    auto c = [](float v) {
        return static_cast<std::uint32_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f);
    };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

/// Some of a picture's pixels: the top-left corner and the size.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Paints `src` over `dst` with its top-left corner at (x, y); `opacity` scales its alpha.
void CompositeOver(Pixels& dst, const Pixels& src, int x, int y, float opacity = 1.f);
/// The same, changing only the pixels of `dst` inside `within`.
void CompositeOverWithin(Pixels& dst, const Pixels& src, int x, int y, PixelRect within);
/// Half the size in both directions, each pixel the alpha-weighted mean of four.
Pixels HalfSize(const Pixels& src);
/// Resampled to a new size: halved while far too big, then bilinear, alpha-weighted.
Pixels Resized(const Pixels& src, int width, int height);
/// The same for a picture not needed after: it is halved in its own memory, so a large one
/// is not held twice.
Pixels Resized(Pixels&& src, int width, int height);
/// Turned by `degrees` (clockwise on screen) about its centre, in a picture just large
/// enough to hold it; the centre stays the centre.
Pixels Rotated(const Pixels& src, float degrees);
/// Every pixel's colour multiplied by the given one (components 0..1), alpha kept.
void Tint(Pixels& px, float r, float g, float b);
/// The same with a colour of whole components, each product rounded down as SDL's own
/// colour modulation rounds it: a picture so tinted draws as the untinted one modulated.
void TintAsModulated(Pixels& px, std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace platform::sdl
