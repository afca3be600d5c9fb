#include "Pixels.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

Premul Load(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, a * static_cast<float>(p >> 16 & 255) / 255.f,
            a * static_cast<float>(p >> 8 & 255) / 255.f, a * static_cast<float>(p & 255) / 255.f};
}

std::uint32_t Store(Premul c) {
    if (c.a <= 0.5f / 255.f) return 0;
    return PackArgb(c.a, c.r / c.a, c.g / c.a, c.b / c.a);
}

Premul Mix(Premul x, Premul y, float t) {
    return {x.a + (y.a - x.a) * t, x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t,
            x.b + (y.b - x.b) * t};
}

Premul Sample(const Pixels& src, float fx, float fy) {
    const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, src.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, src.height - 1);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float tx = std::clamp(fx - static_cast<float>(x0), 0.f, 1.f);
    const float ty = std::clamp(fy - static_cast<float>(y0), 0.f, 1.f);
    const Premul top = Mix(Load(src.at(x0, y0)), Load(src.at(x1, y0)), tx);
    const Premul bottom = Mix(Load(src.at(x0, y1)), Load(src.at(x1, y1)), tx);
    return Mix(top, bottom, ty);
}

/// Bilinear sample that fades to clear outside the picture.
Premul SampleClear(const Pixels& src, float fx, float fy) {
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= src.width || y >= src.height ? Premul{} : Load(src.at(x, y));
    };
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    return Mix(Mix(at(x0, y0), at(x0 + 1, y0), tx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx),
               ty);
}

/// Whether the four pixels from (x0, y0) to (x0 + 1, y0 + 1) are all clear (or outside).
bool AllClear(const Pixels& src, int x0, int y0) {
    for (int y = y0; y <= y0 + 1; ++y)
        for (int x = x0; x <= x0 + 1; ++x)
            if (x >= 0 && y >= 0 && x < src.width && y < src.height && (src.at(x, y) >> 24) != 0)
                return false;
    return true;
}

/// `src` over the pixels of `dst` inside `within`, its top-left corner at (x, y).
void CompositeClipped(Pixels& dst, const Pixels& src, int x, int y, float opacity,
                      PixelRect within) {
    const int x0 = std::max({0, x, within.x}), y0 = std::max({0, y, within.y});
    const int x1 = std::min({dst.width, x + src.width, within.x + within.width});
    const int y1 = std::min({dst.height, y + src.height, within.y + within.height});
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t s = src.at(px - x, py - y);
            if ((s >> 24) == 0) continue;
            Premul over = Load(s);
            over = {over.a * opacity, over.r * opacity, over.g * opacity, over.b * opacity};
            const Premul under = Load(dst.at(px, py));
            const float keep = 1.f - over.a;
            dst.at(px, py) = Store({over.a + under.a * keep, over.r + under.r * keep,
                                    over.g + under.g * keep, over.b + under.b * keep});
        }
}

/// `src` halved into `out`, `width` x `height` pixels a row after the other. `out` may be
/// `src`'s own pixels: each is written after the last read of the place it takes.
void Halve(const Pixels& src, std::uint32_t* out, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Premul sum;
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(src.width - 1, x * 2 + (k & 1));
                const int sy = std::min(src.height - 1, y * 2 + (k >> 1));
                const Premul p = Load(src.at(sx, sy));
                sum = {sum.a + p.a / 4, sum.r + p.r / 4, sum.g + p.g / 4, sum.b + p.b / 4};
            }
            out[static_cast<size_t>(y) * width + x] = Store(sum);
        }
}

} // namespace

void CompositeOver(Pixels& dst, const Pixels& src, int x, int y, float opacity) {
    CompositeClipped(dst, src, x, y, opacity, {0, 0, dst.width, dst.height});
}

void CompositeOverWithin(Pixels& dst, const Pixels& src, int x, int y, PixelRect within) {
    CompositeClipped(dst, src, x, y, 1.f, within);
}

Pixels HalfSize(const Pixels& src) {
    Pixels out(std::max(1, src.width / 2), std::max(1, src.height / 2));
    Halve(src, out.argb.data(), out.width, out.height);
    return out;
}

Pixels Resized(const Pixels& src, int width, int height) {
    if (src.empty() || width <= 0 || height <= 0) return {};
    if (src.width >= width * 2 && src.height >= height * 2)
        return Resized(HalfSize(src), width, height);
    Pixels out(width, height);
    const float sx = static_cast<float>(src.width) / static_cast<float>(width);
    const float sy = static_cast<float>(src.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.at(x, y) = Store(Sample(src, (static_cast<float>(x) + 0.5f) * sx - 0.5f,
                                        (static_cast<float>(y) + 0.5f) * sy - 0.5f));
    return out;
}

Pixels Resized(Pixels&& src, int width, int height) {
    if (src.empty() || width <= 0 || height <= 0) return {};
    while (src.width >= width * 2 && src.height >= height * 2) {
        const int w = std::max(1, src.width / 2), h = std::max(1, src.height / 2);
        Halve(src, src.argb.data(), w, h);
        src.width = w;
        src.height = h;
        src.argb.resize(static_cast<size_t>(w) * h);
    }
    return Resized(static_cast<const Pixels&>(src), width, height);
}

Pixels Rotated(const Pixels& src, float degrees) {
    if (src.empty()) return {};
    const float rad = degrees * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const float w = static_cast<float>(src.width), h = static_cast<float>(src.height);
    Pixels out(static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn))) | 1,
               static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs))) | 1);
    const float ocx = static_cast<float>(out.width) / 2, ocy = static_cast<float>(out.height) / 2;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Back from the turned picture into the source.
            const float dx = static_cast<float>(x) + 0.5f - ocx,
                        dy = static_cast<float>(y) + 0.5f - ocy;
            const float sx = dx * cs + dy * sn + w / 2 - 0.5f,
                        sy = -dx * sn + dy * cs + h / 2 - 0.5f;
            // Most of a turned letter's box is clear: where all four pixels sampled are, so
            // is the result, and the picture already is.
            if (AllClear(src, static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))))
                continue;
            out.at(x, y) = Store(SampleClear(src, sx, sy));
        }
    return out;
}

void Tint(Pixels& px, float r, float g, float b) {
    for (std::uint32_t& p : px.argb) {
        const float a = static_cast<float>(p >> 24) / 255.f;
        p = PackArgb(a, static_cast<float>(p >> 16 & 255) / 255.f * r,
                     static_cast<float>(p >> 8 & 255) / 255.f * g,
                     static_cast<float>(p & 255) / 255.f * b);
    }
}

void TintAsModulated(Pixels& px, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    for (std::uint32_t& p : px.argb)
        p = (p & 0xFF000000u) | ((p >> 16 & 255) * r / 255) << 16 |
            ((p >> 8 & 255) * g / 255) << 8 | (p & 255) * b / 255;
}

} // namespace engine::sdl
