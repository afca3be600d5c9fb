// The picture operations of the painters: shrinking a picture in its own memory gives what
// shrinking it into new pictures gives, a composite kept inside a rect stays there, and the
// short ways taken over clear, opaque and one-coloured pixels give, bit for bit, the pixels
// of the plain per-pixel formulas (written out again here, as the painters had them).

#include "platform/sdl/Pixels.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace platform::sdl;

/// Every pixel different, with every kind of alpha from clear to opaque.
Pixels Pattern(int width, int height) {
    Pixels px(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic keeps the alpha shift clear of any sign bit. At (1, 0) v is 37,
            // so alpha is 259 % 256 = 3, red 37, green 111 and blue 0: colour is not bounded by
            // alpha, as pixels hold it unmultiplied.
            const auto v = static_cast<std::uint32_t>(x * 37 + y * 11);
            px.at(x, y) =
                (v * 7 % 256) << 24 | (v % 256) << 16 | (v * 3 % 256) << 8 | (y * 5 % 256);
        }
    return px;
}

TEST(Pixels, APictureShrunkInItsOwnMemoryIsShrunkAsIntoNewOnes) {
    struct Case {
        const char* name;
        int width, height, toWidth, toHeight;
    } cases[] = {
        {"four times smaller", 64, 40, 16, 10},
        {"three times, odd sides", 45, 33, 15, 11},
        {"twice", 20, 20, 10, 10},
        {"a little less than twice", 30, 30, 16, 16},
        {"a column a pixel wide", 1, 64, 1, 16},
        {"eight times, a row left over", 129, 65, 16, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pixels expected = Pattern(c.width, c.height);
        // Both sides must still be at least twice the target. 129 x 65 to 16 x 8 halves through 64
        // x 32 and 32 x 16 to 16 x 8; 45 x 33 to 15 x 11 halves once to 22 x 16 and leaves the
        // rest to Resized; 30 x 30 to 16 x 16 never halves.
        while (expected.width >= c.toWidth * 2 && expected.height >= c.toHeight * 2) {
            const Pixels half = HalfSize(expected);
            expected = half;
        }
        // The cast makes the source read-only for this call, while the temporary passed on the
        // next line can be taken over and shrunk in place.
        expected = Resized(static_cast<const Pixels&>(expected), c.toWidth, c.toHeight);
        const Pixels shrunk = Resized(Pattern(c.width, c.height), c.toWidth, c.toHeight);
        ASSERT_EQ(shrunk.width, c.toWidth);
        ASSERT_EQ(shrunk.height, c.toHeight);
        EXPECT_TRUE(shrunk.argb == expected.argb);
    }
}

TEST(Pixels, ACompositeWithinARectChangesOnlyItsPixels) {
    const Pixels letter = Pattern(14, 12);
    const PixelRect within{5, 4, 10, 8};
    // The letter sticks out of the rect on every side.
    Pixels kept = Pattern(30, 20), whole = kept;
    const Pixels before = kept;
    // The letter covers columns 3 to 16 and rows 2 to 13, two pixels beyond the rect on each side,
    // so all four edges have something to cut off.
    CompositeOverWithin(kept, letter, 3, 2, within);
    CompositeOver(whole, letter, 3, 2);
    int changed = 0;
    for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x) {
            // The far edges are exclusive: columns 5 to 14 and rows 4 to 11 count as inside, 80
            // pixels in all.
            const bool inside = x >= within.x && x < within.x + within.width && y >= within.y &&
                                y < within.y + within.height;
            EXPECT_EQ(kept.at(x, y), inside ? whole.at(x, y) : before.at(x, y)) << x << "," << y;
            changed += kept.at(x, y) != before.at(x, y);
        }
    // Without this count the test would also pass if both composites painted nothing.
    EXPECT_GT(changed, 20) << "the letter was painted where it lies inside the rect";
}

/// The formulas every pixel once went through: premultiplied floats, mixed, stored back.
namespace plain {

// Colour is held multiplied by alpha, so a clear pixel adds no colour to a mix: half opaque red
// and half clear is a = 0.5, r = 0.5, which is still pure red once divided by alpha.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

// The order of the float operations is part of the expected result, since the tests compare exact
// bits; regrouping them can change a rounding.
Premul Load(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, a * static_cast<float>(p >> 16 & 255) / 255.f,
            a * static_cast<float>(p >> 8 & 255) / 255.f, a * static_cast<float>(p & 255) / 255.f};
}

std::uint32_t Store(Premul c) {
    // An alpha of at most half a step of 255 becomes a wholly clear pixel, colour bits included,
    // which also keeps the divisions below away from zero.
    if (c.a <= 0.5f / 255.f) return 0;
    return PackArgb(c.a, c.r / c.a, c.g / c.a, c.b / c.a);
}

Premul Mix(Premul x, Premul y, float t) {
    return {x.a + (y.a - x.a) * t, x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t,
            x.b + (y.b - x.b) * t};
}

// Outside the picture everything is clear, so a rotated picture's edges blend into nothing;
// Resized repeats the edge pixels instead.
Premul At(const Pixels& src, int x, int y) {
    return x < 0 || y < 0 || x >= src.width || y >= src.height ? Premul{} : Load(src.at(x, y));
}

Pixels Rotated(const Pixels& src, float degrees) {
    const float rad = degrees * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
    const float w = static_cast<float>(src.width), h = static_cast<float>(src.height);
    // The result holds the turned bounding box, and | 1 makes each side odd, so a pixel centre
    // lies on the centre of rotation: 10 x 4 at 0 degrees gives 11 x 5.
    Pixels out(static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn))) | 1,
               static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs))) | 1);
    const float ocx = static_cast<float>(out.width) / 2, ocy = static_cast<float>(out.height) / 2;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - ocx,
                        dy = static_cast<float>(y) + 0.5f - ocy;
            // Each output pixel is turned back into the source, so no holes can appear. The halves
            // convert between pixel indexes and centres: in that 11 x 5 result column 5 has dx = 0
            // and sx = 4.5, midway between source columns 4 and 5.
            const float sx = dx * cs + dy * sn + w / 2 - 0.5f,
                        sy = -dx * sn + dy * cs + h / 2 - 0.5f;
            // floor rather than a bare cast, which rounds towards zero: -0.25 must give index -1
            // and weight 0.75, not index 0 and weight -0.25.
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
            out.at(x, y) = Store(Mix(Mix(At(src, x0, y0), At(src, x0 + 1, y0), tx),
                                     Mix(At(src, x0, y0 + 1), At(src, x0 + 1, y0 + 1), tx), ty));
        }
    return out;
}

void CompositeOver(Pixels& dst, const Pixels& src, int x, int y, float opacity) {
    // The bounds clip the source to the destination, so x and y may be negative: with x = -3
    // drawing starts at destination column 0 from source column 3.
    for (int py = std::max(0, y); py < std::min(dst.height, y + src.height); ++py)
        for (int px = std::max(0, x); px < std::min(dst.width, x + src.width); ++px) {
            const std::uint32_t s = src.at(px - x, py - y);
            // Skipping leaves the destination's bits untouched. Going through Store would turn a
            // clear pixel that still carries a colour, such as 0x00342830, into 0.
            if ((s >> 24) == 0) continue;
            Premul over = Load(s);
            over = {over.a * opacity, over.r * opacity, over.g * opacity, over.b * opacity};
            const Premul under = Load(dst.at(px, py));
            const float keep = 1.f - over.a;
            dst.at(px, py) = Store({over.a + under.a * keep, over.r + under.r * keep,
                                    over.g + under.g * keep, over.b + under.b * keep});
        }
}

Pixels HalfSize(const Pixels& src) {
    // An odd last row or column is dropped, but a side never falls below one pixel.
    Pixels out(std::max(1, src.width / 2), std::max(1, src.height / 2));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Premul sum;
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the column and bit 1 the row of the 2 x 2 block. The min
                // matters only for a side one pixel long, whose single pixel is then read twice.
                const Premul p = Load(src.at(std::min(src.width - 1, x * 2 + (k & 1)),
                                             std::min(src.height - 1, y * 2 + (k >> 1))));
                sum = {sum.a + p.a / 4, sum.r + p.r / 4, sum.g + p.g / 4, sum.b + p.b / 4};
            }
            out.at(x, y) = Store(sum);
        }
    return out;
}

Pixels Resized(const Pixels& src, int width, int height) {
    // The plain:: prefixes are needed: the argument's own namespace is searched too, which would
    // bring in the painters' functions of the same names.
    if (src.width >= width * 2 && src.height >= height * 2)
        return plain::Resized(plain::HalfSize(src), width, height);
    Pixels out(width, height);
    const float sx = static_cast<float>(src.width) / static_cast<float>(width);
    const float sy = static_cast<float>(src.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f,
                        fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
            const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, src.width - 1);
            const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, src.height - 1);
            const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
            // Beyond the outermost pixel centres the weight would leave 0 to 1 and extrapolate.
            // Doubling a width gives fx = -0.25 for the first column, so x0 is 0 and the weight is
            // held at 0.
            const float tx = std::clamp(fx - static_cast<float>(x0), 0.f, 1.f);
            const float ty = std::clamp(fy - static_cast<float>(y0), 0.f, 1.f);
            out.at(x, y) = Store(Mix(Mix(Load(src.at(x0, y0)), Load(src.at(x1, y0)), tx),
                                     Mix(Load(src.at(x0, y1)), Load(src.at(x1, y1)), tx), ty));
        }
    return out;
}

} // namespace plain

/// A letter as the font paints one: an opaque body with soft edges in the ink's colour, clear
/// all around, and here and there a pixel of any colour and alpha.
Pixels Letter(int width, int height, std::mt19937& random) {
    Pixels px(width, height);
    const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;
    const float radius = static_cast<float>(std::min(width, height)) / 3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            // Full cover up to one pixel short of the radius, then a linear fall to 0 at the
            // radius.
            const float cover = std::clamp(radius - d, 0.f, 1.f);
            // Pixels with no cover keep the ink's colour under alpha 0, so the comparisons also
            // meet clear pixels that are not 0.
            px.at(x, y) = static_cast<std::uint32_t>(cover * 255) << 24 | 0x342830u;
            if (random() % 17 == 0) px.at(x, y) = static_cast<std::uint32_t>(random());
        }
    return px;
}

TEST(Pixels, TheShortWaysPaintThePixelsOfThePlainFormulas) {
    // A fixed seed makes every run test the same letters.
    std::mt19937 random(29);
    for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE(n);
        const Pixels letter = Letter(9 + n * 3, 14 + n * 2, random), noise = Pattern(7 + n, 5 + n);
        // A letter's wobble is a few degrees; shapes and others turn any way.
        for (const float degrees : {-4.f + n / 3.f, 0.3f, 33.f, -90.f, 180.f + n}) {
            EXPECT_TRUE(Rotated(letter, degrees).argb == plain::Rotated(letter, degrees).argb)
                << degrees;
            EXPECT_TRUE(Rotated(noise, degrees).argb == plain::Rotated(noise, degrees).argb);
        }
        for (const float opacity : {1.f, 0.6f}) {
            Pixels fast = letter, slow = letter;
            // The offsets run from -3 to 3 and from -2 to 2, so in some rounds the noise hangs
            // over the left and top edges.
            CompositeOver(fast, noise, n % 7 - 3, n % 5 - 2, opacity);
            plain::CompositeOver(slow, noise, n % 7 - 3, n % 5 - 2, opacity);
            EXPECT_TRUE(fast.argb == slow.argb) << opacity;
        }
        for (const auto& [w, h] : {std::pair{letter.width, letter.height},
                                  {letter.width / 2, letter.height / 2},
                                  {letter.width / 3 + 1, letter.height / 2 + 1},
                                  {letter.width * 2, letter.height}}) {
            // The sizes take different paths: a 9 x 14 letter is resampled at its own size, halved
            // once to 4 x 7, resampled straight to 4 x 8 because 14 is less than 16, and stretched
            // to 18 x 14.
            EXPECT_TRUE(Resized(letter, w, h).argb == plain::Resized(letter, w, h).argb)
                << w << "x" << h;
        }
    }
}

TEST(Pixels, APictureOfOneColourHalvesAndKeepsItsSizeAsThatColour) {
    // Every alpha with every value of a channel: the channels are worked out alike.
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t v = 0; v < 256; v += 1) {
            // Green runs against red and blue, so a mix-up between green and another channel
            // shows.
            const Pixels one(2, 2, a << 24 | v << 16 | (255 - v) << 8 | v);
            ASSERT_EQ(HalfSize(one).argb, plain::HalfSize(one).argb) << a << " " << v;
            // Keeping the size is not a plain copy: with alpha 0 the expected pixels are 0
            // whatever colour went in.
            ASSERT_EQ(Resized(one, 2, 2).argb, plain::Resized(one, 2, 2).argb) << a << " " << v;
        }
}

} // namespace
