/*
 * Paints shapes from a signed distance to their outline, in pixels and negative inside: that
 * number decides between fill, ink, shadow and nothing. PaintShape derives the stroke and the Body
 * from size and unit, pads the picture and walks it in squares; PaintBlock settles the squares far
 * from the line and hands the others to PaintPixel. Paper has no outline and goes through
 * PaintPaper instead. Nothing is remembered between calls and the noise hashes coordinates, so
 * equal arguments give equal pictures.
 */
#include "ShapePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform::sdl {

namespace {

struct V {
    float x = 0, y = 0;
};
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
float Dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
float Length(V v) {
    return std::sqrt(Dot(v, v));
}

// The ink and the shadow, in canvas units.
constexpr float kInk = 6.f, kShadowOffset = 9.f, kShadowBlur = 7.f, kWobble = 1.7f,
                kWobbleWave = 70.f;
constexpr float kInkR = 52.f / 255, kInkG = 40.f / 255, kInkB = 48.f / 255;
constexpr float kShadowAlpha = 0.24f;
constexpr int kBlock = 8; ///< pixels a side of the squares painted at once

float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

/// Smooth noise in 0..1 with features about one unit apart.
float Noise(float x, float y, int seed) {
    // floor, not a plain cast, which would turn -0.3 into 0 and fold the padding left of and above
    // the body onto the first cell.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
    const float bottom =
        Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// Measures to a box shrunk by r, then takes r off again, which rounds the corners. The min term
// serves the inside: at the centre of a 100 by 40 box with r 10, q is (-40, -10), giving -10 - 10
// = -20, the way to the nearest edge.
float RoundedBox(V p, V center, V half, float r) {
    const V q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
    return Length({std::max(q.x, 0.f), std::max(q.y, 0.f)}) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// An estimate, exact for a circle: with radius 10 and p 15 from the centre, k0 is 1.5 and k1 0.15,
// so 1.5 * 0.5 / 0.15 = 5. At the very centre k1 is 0, and the shorter radius is used instead of 0
// / 0.
float Ellipse(V p, V center, V r) {
    const V q{(p.x - center.x) / r.x, (p.y - center.y) / r.y};
    const float k0 = Length(q);
    const float k1 = Length({q.x / r.x, q.y / r.y});
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
}

/// Signed distance to a closed polygon, negative inside.
float Polygon(V p, const std::vector<V>& poly) {
    // Distances stay squared until the one root at the end. Needs at least one point and no two
    // equal neighbours, or Dot(e, e) is a zero divisor.
    float d = Dot(p - poly[0], p - poly[0]);
    float sign = 1;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const V e = poly[j] - poly[i], w = p - poly[i];
        const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
        const V b{w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= poly[i].y, c2 = p.y<poly[j].y, c3 = e.x * w.y> e.y * w.x;
        // A sideways line from p crosses this edge, so inside and outside swap; an odd number of
        // crossings ends negative. The half-open test on y keeps a corner shared by two edges from
        // counting twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

std::vector<V> StarPoints(float w, float h) {
    std::vector<V> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, as y grows downward. The lower tips reach only 0.81 of the radius, so
        // the centre at 0.53 h makes the star span about 0.03 h to 0.93 h.
        const float angle = -1.5707963f + static_cast<float>(i) * 3.14159265f / 5.f;
        const float r = i % 2 ? 0.45f : 1.f;
        pts.push_back(
            {w / 2 + std::cos(angle) * r * w / 2, h * 0.53f + std::sin(angle) * r * h / 2});
    }
    return pts;
}

/// The body of one shape: its distance field and the shade of its fill.
class Body {
  public:
    Body(ShapeKind kind, float w, float h, float unit) : kind_(kind), w_(w), h_(h) {
        const float shortSide = std::min(w, h);
        radius_ = kind == ShapeKind::Panel    ? std::min(shortSide * 0.5f, 40 * unit)
                  : kind == ShapeKind::Button ? shortSide * 0.32f
                  : kind == ShapeKind::Bar    ? shortSide * 0.5f
                                              : std::min(shortSide * 0.5f, 6 * unit);
        notch_ = std::min(h * 0.35f, w * 0.12f);
        if (kind == ShapeKind::Star) poly_ = StarPoints(w, h);
        if (kind == ShapeKind::Ribbon)
            poly_ = {{0, 0}, {w, 0}, {w - notch_, h / 2}, {w, h}, {0, h}, {notch_, h / 2}};
        if (kind == ShapeKind::Bubble)
            poly_ = {{w * 0.16f, h * 0.7f}, {w * 0.38f, h * 0.7f}, {w * 0.08f, h}};
    }

    float Distance(V p) const {
        const V c{w_ / 2, h_ / 2};
        switch (kind_) {
        case ShapeKind::Circle:
            return Ellipse(p, c, {w_ / 2, h_ / 2});
        case ShapeKind::Star:
        case ShapeKind::Ribbon:
            return Polygon(p, poly_);
        case ShapeKind::Bubble: {
            // The smaller distance joins box and tail. The tail's base at 0.7 h lies inside the
            // box, which ends at 0.82 h, so the outline runs round both as one.
            const float box =
                RoundedBox(p, {w_ / 2, h_ * 0.41f}, {w_ / 2, h_ * 0.41f}, std::min(w_, h_) * 0.25f);
            return std::min(box, Polygon(p, poly_));
        }
        default:
            return RoundedBox(p, c, {w_ / 2, h_ / 2}, radius_);
        }
    }

    /// 1 for white, less for the darker parts that give the shape its depth.
    float Shade(V p, float wobble) const {
        switch (kind_) {
        case ShapeKind::Button:
            return p.y > h_ * 0.74f + wobble ? 0.84f : 1.f;
        case ShapeKind::Ribbon:
            return p.x < notch_ * 1.6f || p.x > w_ - notch_ * 1.6f ? 0.8f : 1.f;
        case ShapeKind::Panel:
            return 1.f - 0.05f * p.y / h_;
        default:
            return 1.f;
        }
    }

  private:
    ShapeKind kind_;
    float w_, h_, radius_ = 0, notch_ = 0;
    std::vector<V> poly_;
};

struct Stroke {
    float ink, offset, blur, wobble, wave;
};

// Caps ink and shadow by the short side: at unit 1 a side of 40 gets ink 4, not 6, and offset 4.8,
// not 9. The floor of 1 on blur also keeps ShadowAt's division defined. unit must be above zero,
// as PaintPixel divides by wave.
Stroke StrokeFor(ShapeKind kind, int w, int h, float unit) {
    const float shortSide = static_cast<float>(std::min(w, h));
    float ink = std::min(kInk * unit, shortSide * 0.1f);
    if (kind == ShapeKind::Plain || kind == ShapeKind::Bar) ink *= 0.75f;
    const float offset = std::min(kShadowOffset * unit, shortSide * 0.12f);
    return {std::max(ink, 1.f), offset, std::max(kShadowBlur * unit, 1.f), kWobble * unit,
            kWobbleWave * unit};
}

float ShadowAt(const Body& body, const Stroke& s, V p);

std::uint32_t PaintPixel(const Body& body, const Stroke& s, V p, int seed) {
    float d = body.Distance(p);
    const float shadow = ShadowAt(body, s, p);
    float wobble = 0, ink = s.ink;
    // Noise matters only near the line; farther off, both coverages below are already pinned to 0
    // or 1. Here the line moves by up to s.wobble either way and the ink varies from 0.8 to 1.25
    // of its width.
    if (std::fabs(d) < s.ink + s.wobble + 2) {
        wobble = (Noise(p.x / s.wave, p.y / s.wave, seed) - 0.5f) * 2 * s.wobble;
        ink *= 0.8f + 0.45f * Noise(p.x / s.wave * 2.3f, p.y / s.wave * 2.3f, seed + 7);
        d += wobble;
    }
    // outer covers the outline and what it encloses, inner only the fill; 0.5 centres a one-pixel
    // soft edge on each border. With ink 6, d = 0 gives outer 1 and inner 0, pure ink, while d =
    // -3 gives inner 0.5, half ink and half fill.
    const float outer = std::clamp(0.5f - (d - ink / 2), 0.f, 1.f);
    const float inner = std::clamp(0.5f - (d + ink / 2), 0.f, 1.f);
    if (outer <= 0) return PackArgb(shadow, 0, 0, 0);
    const float fillShare = inner / outer, shade = body.Shade(p, wobble * 3);
    const float r = kInkR + (shade - kInkR) * fillShare, g = kInkG + (shade - kInkG) * fillShare,
                b = kInkB + (shade - kInkB) * fillShare;
    // The body over its own shadow.
    const float a = outer + shadow * (1 - outer);
    // The shadow is black and adds alpha but no colour, so the colour is divided by the joint
    // alpha: outer 0.5 over shadow 0.24 gives a = 0.62 and a factor of 0.81.
    return PackArgb(a, r * outer / a, g * outer / a, b * outer / a);
}

float ShadowAt(const Body& body, const Stroke& s, V p) {
    // Looking up and left of p moves the shadow down and right. It fades across blur pixels: 0.24
    // deep inside, 0.12 on the edge, 0 from blur / 2 outside.
    const float shadowD = body.Distance({p.x - s.offset, p.y - s.offset});
    return kShadowAlpha * std::clamp(0.5f - shadowD / s.blur, 0.f, 1.f);
}

/// Paints one square of the picture. The distance to the outline changes no faster than the
/// distance across the square, so a square well inside the body or well outside it is
/// filled without looking at each pixel's outline: only the squares on the line cost much.
void PaintBlock(ShapeImage& image, const Body& body, const Stroke& s, int seed, int x0, int y0) {
    const int x1 = std::min(x0 + kBlock, image.pixels.width),
              y1 = std::min(y0 + kBlock, image.pixels.height);
    auto at = [&](int x, int y) {
        return V{static_cast<float>(x - image.padLeft) + 0.5f,
                 static_cast<float>(y - image.padTop) + 0.5f};
    };
    const V centre{(at(x0, y0).x + at(x1 - 1, y1 - 1).x) / 2,
                   (at(x0, y0).y + at(x1 - 1, y1 - 1).y) / 2};
    // reach is just over half a square's diagonal (5.68 against 5.66). line must not be smaller
    // than PaintPixel's noise band, or flat squares would cut into the wobbly ink. With ink 6 and
    // wobble 1.7 line is 9.7, so a square with d = -16 is filled whole.
    const float reach = kBlock * 0.71f, line = s.ink + s.wobble + 2;
    const float d = body.Distance(centre);
    if (d + reach < -line) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float shade = body.Shade(at(x, y), 0);
                image.pixels.at(x, y) = PackArgb(1, shade, shade, shade);
            }
        return;
    }
    if (d - reach > line) {
        const float shadowD = body.Distance({centre.x - s.offset, centre.y - s.offset});
        if (shadowD - reach > s.blur / 2) return; // clear, as the picture starts
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                image.pixels.at(x, y) = PackArgb(ShadowAt(body, s, at(x, y)), 0, 0, 0);
        return;
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            image.pixels.at(x, y) = PaintPixel(body, s, at(x, y), seed);
}

ShapeImage PaintPaper(int width, int height, int drawing, int limit) {
    // Paper has no edges; a coarser picture stretched over the screen looks the same.
    const float shrink =
        std::max(1.f, static_cast<float>(std::max(width, height)) / static_cast<float>(limit));
    const int w = std::max(1, static_cast<int>(static_cast<float>(width) / shrink));
    const int h = std::max(1, static_cast<int>(static_cast<float>(height) / shrink));
    ShapeImage image{Pixels(w, h), 0, 0, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float grain = Hash(x, y, drawing) * 0.035f;
            const float fibre =
                Noise(fx / 40, fy / 9, 31 + drawing) * 0.03f + Noise(fx / 7, fy / 3, 47) * 0.02f;
            const float ex = fx / static_cast<float>(w) - 0.5f,
                        ey = fy / static_cast<float>(h) - 0.5f;
            // Nothing in the middle, 0.035 halfway along a side and the full 0.07 in the corners.
            const float vignette = 0.07f * std::clamp((ex * ex + ey * ey) * 4 - 0.5f, 0.f, 1.f);
            const float v = 1.f - grain - fibre - vignette;
            image.pixels.at(x, y) = PackArgb(1, v, v, v);
        }
    return image;
}

} // namespace

namespace {

/// Each shape's name: what sprite keys ask for ("shape:panel") and what its kept pictures are
/// filed under, so that the enum's order names nothing.
struct NamedShape {
    std::string_view name;
    ShapeKind kind;
};
// The count must match the list: one entry short still compiles and leaves an empty name that
// stands for Panel.
constexpr std::array<NamedShape, 9> kShapeNames{{
    {"panel", ShapeKind::Panel},
    {"button", ShapeKind::Button},
    {"circle", ShapeKind::Circle},
    {"bubble", ShapeKind::Bubble},
    {"bar", ShapeKind::Bar},
    {"plain", ShapeKind::Plain},
    {"star", ShapeKind::Star},
    {"ribbon", ShapeKind::Ribbon},
    {"paper", ShapeKind::Paper},
}};

} // namespace

std::optional<ShapeKind> ShapeKindNamed(std::string_view name) {
    for (const NamedShape& shape : kShapeNames)
        if (shape.name == name) return shape.kind;
    return std::nullopt;
}

std::string_view ShapeName(ShapeKind kind) {
    for (const NamedShape& shape : kShapeNames)
        if (shape.kind == kind) return shape.name;
    return "unnamed";
}

ShapeImage PaintShape(ShapeKind kind, int width, int height, float unit, int drawing,
                      int paperLimit) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    if (kind == ShapeKind::Paper)
        return PaintPaper(width, height, drawing, std::max(paperLimit, 1));
    const Stroke stroke = StrokeFor(kind, width, height, unit);
    const Body body(kind, static_cast<float>(width), static_cast<float>(height), unit);
    // Half the ink lies outside the body, and the extra pixel gives its soft edge room. At unit 1
    // a 200 by 100 panel has pad = ceil(3 + 1.7) + 1 = 6 and shadowPad = ceil(9 + 3.5) = 13, so
    // the picture is 225 by 125.
    const int pad = static_cast<int>(std::ceil(stroke.ink / 2 + stroke.wobble)) + 1;
    const int shadowPad = static_cast<int>(std::ceil(stroke.offset + stroke.blur / 2));
    ShapeImage image{Pixels(width + pad * 2 + shadowPad, height + pad * 2 + shadowPad), pad, pad,
                     pad + shadowPad, pad + shadowPad};
    const int seed = 101 + drawing * 17;
    for (int y = 0; y < image.pixels.height; y += kBlock)
        for (int x = 0; x < image.pixels.width; x += kBlock)
            PaintBlock(image, body, stroke, seed, x, y);
    return image;
}

} // namespace platform::sdl
