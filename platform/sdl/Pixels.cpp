#include "Pixels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::sdl {

namespace {

// Components run 0..1 with the colour already multiplied by alpha, so a clear pixel adds no colour
// to a mean.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

// Half-clear red 0x80FF0000 gives a = r = 128/255, about 0.502, and g = b = 0.
Premul Load(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, a * static_cast<float>(p >> 16 & 255) / 255.f,
            a * static_cast<float>(p >> 8 & 255) / 255.f, a * static_cast<float>(p & 255) / 255.f};
}

std::uint32_t Store(Premul c) {
    // Alpha this small would round to nothing, and leaving here also keeps the divisions below
    // away from zero.
    if (c.a <= 0.5f / 255.f) return 0;
    return PackArgb(c.a, c.r / c.a, c.g / c.a, c.b / c.a);
}

Premul Mix(Premul x, Premul y, float t) {
    return {x.a + (y.a - x.a) * t, x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t,
            x.b + (y.b - x.b) * t};
}

/// A picture's pixel as it reads back: a clear one is clear in every channel.
std::uint32_t Settled(std::uint32_t p) {
    return (p >> 24) == 0 ? 0 : p;
}

/// Four pixels around a point, left to right, then top to bottom.
struct Corners {
    std::uint32_t p[4];
    bool Same() const { return p[0] == p[1] && p[0] == p[2] && p[0] == p[3]; }
    bool Clear() const { return ((p[0] | p[1] | p[2] | p[3]) >> 24) == 0; }
};

/// Bilinear mix of the four: where they are one colour, that colour. Mixing a colour with
/// itself gives it back exactly, and a pixel stored from its own load is the pixel again, so
/// the short way gives the long way's pixels bit for bit.
std::uint32_t Blend(const Corners& c, float tx, float ty) {
    if (c.Same()) return Settled(c.p[0]);
    const Premul top = Mix(Load(c.p[0]), Load(c.p[1]), tx);
    const Premul bottom = Mix(Load(c.p[2]), Load(c.p[3]), tx);
    return Store(Mix(top, bottom, ty));
}

std::uint32_t Sample(const Pixels& src, float fx, float fy) {
    const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, src.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, src.height - 1);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float tx = std::clamp(fx - static_cast<float>(x0), 0.f, 1.f);
    const float ty = std::clamp(fy - static_cast<float>(y0), 0.f, 1.f);
    return Blend({src.at(x0, y0), src.at(x1, y0), src.at(x0, y1), src.at(x1, y1)}, tx, ty);
}

/// The four pixels from (x0, y0) to (x0 + 1, y0 + 1), clear outside the picture.
Corners CornersAt(const Pixels& src, int x0, int y0) {
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < src.width && y0 + 1 < src.height) {
        const std::uint32_t* row = &src.argb[static_cast<size_t>(y0) * src.width + x0];
        return {row[0], row[1], row[src.width], row[src.width + 1]};
    }
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= src.width || y >= src.height ? 0u : src.at(x, y);
    };
    return {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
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
            std::uint32_t& d = dst.at(px, py);
            // Opaque over anything, or anything over clear: the pixel itself, as the blend
            // below would store it.
            if (opacity == 1.f && ((s >> 24) == 255 || (d >> 24) == 0)) {
                d = s;
                continue;
            }
            Premul over = Load(s);
            over = {over.a * opacity, over.r * opacity, over.g * opacity, over.b * opacity};
            const Premul under = Load(d);
            const float keep = 1.f - over.a;
            d = Store({over.a + under.a * keep, over.r + under.r * keep, over.g + under.g * keep,
                       over.b + under.b * keep});
        }
}

/// `src` halved into `out`, `width` x `height` pixels a row after the other. `out` may be
/// `src`'s own pixels: each is written after the last read of the place it takes.
void Halve(const Pixels& src, std::uint32_t* out, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Corners four;
            for (int k = 0; k < 4; ++k)
                four.p[k] = src.at(std::min(src.width - 1, x * 2 + (k & 1)),
                                   std::min(src.height - 1, y * 2 + (k >> 1)));
            // Four quarters of one colour add up to it exactly (every colour was tried).
            if (four.Same()) {
                out[static_cast<size_t>(y) * width + x] = Settled(four.p[0]);
                continue;
            }
            Premul sum;
            for (const std::uint32_t p : four.p) {
                const Premul q = Load(p);
                sum = {sum.a + q.a / 4, sum.r + q.r / 4, sum.g + q.g / 4, sum.b + q.b / 4};
            }
            out[static_cast<size_t>(y) * width + x] = Store(sum);
        }
}

/// The smallest rect holding every pixel that is not clear; none for a clear picture.
std::optional<PixelRect> InkBounds(const Pixels& px) {
    int left = px.width, right = -1, top = px.height, bottom = -1;
    for (int y = 0; y < px.height; ++y) {
        const std::uint32_t* row = &px.argb[static_cast<size_t>(y) * px.width];
        int first = 0, last = px.width - 1;
        while (first <= last && (row[first] >> 24) == 0)
            ++first;
        if (first > last) continue;
        while ((row[last] >> 24) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

/// Where along a line `at + t * slope` stays within [lo, hi]: the values of t, as a range.
std::pair<float, float> WithinAlong(float at, float slope, float lo, float hi) {
    constexpr float kEndless = 1e9f;
    if (std::fabs(slope) < 1e-6f)
        return at >= lo && at <= hi ? std::pair{-kEndless, kEndless} : std::pair{1.f, 0.f};
    const float a = (lo - at) / slope, b = (hi - at) / slope;
    return {std::min(a, b), std::max(a, b)};
}

/// The pixels [from, to) of a turned picture's row whose sampled square can touch the ink:
/// the row's source points run from (sx0, sy0) by (cs, -sn) a pixel, `shift` being the first
/// pixel's offset from the centre. Two pixels of room either side keep the rounding of the
/// sums out of it: outside, all four pixels sampled are clear.
std::pair<int, int> RowOverInk(const PixelRect& ink, int width, float cs, float sn, float sx0,
                               float sy0, float shift) {
    const auto [ax, bx] = WithinAlong(sx0, cs, static_cast<float>(ink.x) - 2,
                                      static_cast<float>(ink.x + ink.width) + 1);
    const auto [ay, by] = WithinAlong(sy0, -sn, static_cast<float>(ink.y) - 2,
                                      static_cast<float>(ink.y + ink.height) + 1);
    const float first = std::max(ax, ay) - shift, last = std::min(bx, by) - shift;
    if (!(first <= last)) return {0, 0};
    const int from = static_cast<int>(std::max(0.f, std::floor(first) - 2));
    const int to = static_cast<int>(std::min(static_cast<float>(width), std::ceil(last) + 3));
    return {from, std::max(from, to)};
}

} // namespace

void CompositeOver(Pixels& dst, const Pixels& src, int x, int y, float opacity) {
    CompositeClipped(dst, src, x, y, opacity, {0, 0, dst.width, dst.height});
}

void CompositeOverWithin(Pixels& dst, const Pixels& src, int x, int y, PixelRect within) {
    CompositeClipped(dst, src, x, y, 1.f, within);
}

Pixels HalfSize(const Pixels& src) {
    // A side of 1 stays 1 rather than becoming 0.
    Pixels out(std::max(1, src.width / 2), std::max(1, src.height / 2));
    Halve(src, out.argb.data(), out.width, out.height);
    return out;
}

Pixels Resized(const Pixels& src, int width, int height) {
    if (src.empty() || width <= 0 || height <= 0) return {};
    if (src.width >= width * 2 && src.height >= height * 2)
        return Resized(HalfSize(src), width, height);
    Pixels out(width, height);
    // At its own size each pixel samples itself alone (a mix by 0 gives its first colour).
    if (width == src.width && height == src.height) {
        std::transform(src.argb.begin(), src.argb.end(), out.argb.begin(), Settled);
        return out;
    }
    const float sx = static_cast<float>(src.width) / static_cast<float>(width);
    const float sy = static_cast<float>(src.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.at(x, y) = Sample(src, (static_cast<float>(x) + 0.5f) * sx - 0.5f,
                                  (static_cast<float>(y) + 0.5f) * sy - 0.5f);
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
    // Halved to the size asked for (text painted twice as large): settled where it lies.
    if (src.width == width && src.height == height) {
        std::transform(src.argb.begin(), src.argb.end(), src.argb.begin(), Settled);
        return std::move(src);
    }
    return Resized(static_cast<const Pixels&>(src), width, height);
}

Pixels Rotated(const Pixels& src, float degrees) {
    if (src.empty()) return {};
    const float rad = degrees * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const float w = static_cast<float>(src.width), h = static_cast<float>(src.height);
    Pixels out(static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn))) | 1,
               static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs))) | 1);
    const std::optional<PixelRect> ink = InkBounds(src);
    if (!ink) return out;
    const float ocx = static_cast<float>(out.width) / 2, ocy = static_cast<float>(out.height) / 2;
    for (int y = 0; y < out.height; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - ocy;
        // Only the stretch of the row that reaches back into the ink can take any.
        const auto [from, to] = RowOverInk(*ink, out.width, cs, sn, dy * sn + w / 2 - 0.5f,
                                           dy * cs + h / 2 - 0.5f, 0.5f - ocx);
        for (int x = from; x < to; ++x) {
            // Back from the turned picture into the source.
            const float dx = static_cast<float>(x) + 0.5f - ocx;
            const float sx = dx * cs + dy * sn + w / 2 - 0.5f,
                        sy = -dx * sn + dy * cs + h / 2 - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const Corners around = CornersAt(src, x0, y0);
            // Most of a turned letter's box is clear: where all four pixels sampled are, so
            // is the result, and the picture already is.
            if (around.Clear()) continue;
            out.at(x, y) = Blend(around, sx - static_cast<float>(x0), sy - static_cast<float>(y0));
        }
    }
    return out;
}

// PackArgb limits the products to 0..1, so a factor above 1 saturates instead of spilling into the
// next channel.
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

} // namespace platform::sdl
