// The picture operations of the painters: shrinking a picture in its own memory gives what
// shrinking it into new pictures gives, and a composite kept inside a rect stays there.

#include "platform/sdl/Pixels.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::sdl;

/// Every pixel different, with every kind of alpha from clear to opaque.
Pixels Pattern(int width, int height) {
    Pixels px(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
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
        while (expected.width >= c.toWidth * 2 && expected.height >= c.toHeight * 2) {
            const Pixels half = HalfSize(expected);
            expected = half;
        }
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
    CompositeOverWithin(kept, letter, 3, 2, within);
    CompositeOver(whole, letter, 3, 2);
    int changed = 0;
    for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x) {
            const bool inside = x >= within.x && x < within.x + within.width && y >= within.y &&
                                y < within.y + within.height;
            EXPECT_EQ(kept.at(x, y), inside ? whole.at(x, y) : before.at(x, y)) << x << "," << y;
            changed += kept.at(x, y) != before.at(x, y);
        }
    EXPECT_GT(changed, 20) << "the letter was painted where it lies inside the rect";
}

} // namespace
