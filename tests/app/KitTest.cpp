// The art kit drawn for real on SDL's software renderer: pictures, placeholders, text.

#include "KitScreen.h"
#include "platform/sdl/QuadFrame.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform::sdl;
using kittest::Box;
using kittest::DrawFrames;
using kittest::KitScreen;

TEST(Kit, UnknownPicturesShowThePlaceholderAndLogOnce) {
    // One key for each way to miss: an unknown name after "emoji:", one after "shape:", and a key
    // with no prefix. Each gets its own screen, so the count of one message over three frames is
    // per key.
    for (const char* key : {"emoji:nothing", "shape:hexagon", "sparkle"}) {
        SCOPED_TRACE(key);
        KitScreen screen;
        DrawFrames(screen, 3, [&](platform::Renderer& r) {
            r.DrawQuad({Box(50, 50, 250, 250), {key}, base::Color::White(), false});
        });
        EXPECT_EQ(screen.CountLog("no picture for sprite key"), 1);
        // Magenta and white checks, never a plain colour of the game.
        bool magenta = false;
        // Samples 18 points along one row, because a single point could fall on a white check.
        for (int x = 60; x < 240; x += 10)
            magenta = magenta || screen.At(x, 125) == base::Color{255, 0, 255, 255};
        EXPECT_TRUE(magenta);
    }
}

TEST(Kit, ShapesAreTintedWithAnInkOutlineAndEmojiKeepTheirColours) {
    KitScreen screen;
    DrawFrames(screen, 1, [](platform::Renderer& r) {
        r.DrawQuad(
            {Box(20, 20, 140, 140), {"shape:circle"}, base::Color{84, 160, 255, 255}, false});
        r.DrawQuad({Box(160, 160, 280, 280), {"emoji:🟥"}, base::Color::White(), true});
        r.DrawQuad({Box(160, 20, 280, 140), {}, base::Color{0, 200, 0, 255}, false});
    });
    EXPECT_EQ(screen.At(80, 80), (base::Color{84, 160, 255, 255})); // the body takes the tint
    int darkest = 255 * 3;                                          // the line round it is dark ink
    // Column 80 is the middle of the circle, whose box ends at y 140, so these rows cross its
    // upper edge. The tint adds up to 84 + 160 + 255 = 499 and white to 765; a sum under 300 can
    // only come from the outline.
    for (int y = 130; y < 150; ++y)
        darkest = std::min(darkest, screen.At(80, y).r + screen.At(80, y).g + screen.At(80, y).b);
    EXPECT_LT(darkest, 300);
    // The middle of the emoji's box. The limits are loose, as the exact red is up to the picture.
    const base::Color emoji = screen.At(220, 220);
    EXPECT_GT(emoji.r, 180);
    EXPECT_LT(emoji.g, 90);
    EXPECT_EQ(screen.At(220, 80), (base::Color{0, 200, 0, 255})); // no sprite: a plain rectangle
    // An empty sprite key is a plain rectangle by intent, so it must not be reported as a missing
    // picture either.
    EXPECT_TRUE(screen.log.empty());
}

// Plain quads (a dimmed backdrop, a flash) blend their colour over what lies below and cover
// the pixels whose centres they cover, upright or turned.
TEST(Kit, PlainQuadsBlendOverWhatIsBelowAndCoverTheirPixels) {
    struct Case {
        const char* name;
        platform::Quad corners;
        base::Color color;
        base::Color inside;                      ///< at (60, 40)
        std::vector<std::array<int, 2>> in, out; ///< pixels just inside and just outside
    };
    // Black at alpha 128 over white leaves 255 * (1 - 128/255) = 127 in each channel, hence
    // halfGrey.
    const base::Color black{0, 0, 0, 255}, halfBlack{0, 0, 0, 128}, halfGrey{127, 127, 127, 255};
    // A square turned 45 degrees about (60, 40), half its diagonal 30.
    const platform::Quad diamond{base::Vec2{60, 10}, base::Vec2{90, 40}, base::Vec2{60, 70},
                                 base::Vec2{30, 40}};
    // A pixel belongs to a quad when its centre does. From 20.4 to 100.6, pixel 20 (centre 20.5)
    // and pixel 100 (100.5) are in, 19 and 101 out. In the diamond, (35, 65) lies within the
    // bounding box but outside the slanted edge, which catches a turned quad filled as an upright
    // one.
    const std::vector<Case> cases{
        {"upright, opaque, edges off the pixel grid", Box(20.4f, 20.4f, 100.6f, 60.6f), black,
         black, {{20, 20}, {100, 60}}, {{19, 40}, {101, 40}, {60, 19}, {60, 61}}},
        {"upright, half transparent", Box(20, 20, 100, 60), halfBlack, halfGrey,
         {{20, 20}, {99, 59}}, {{100, 40}, {60, 60}}},
        {"turned, half transparent", diamond, halfBlack, halfGrey, {{60, 65}, {35, 40}},
         {{60, 72}, {28, 40}, {35, 65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitScreen screen;
        DrawFrames(screen, 1, [&](platform::Renderer& r) {
            r.DrawQuad({c.corners, {}, c.color, false});
        });
        const base::Color at = screen.At(60, 40);
        EXPECT_NEAR(at.r, c.inside.r, 1);
        EXPECT_EQ(at.r, at.b);
        // 200 lies between the half grey of 127 and white, so a pixel passes only if it was
        // clearly painted. Those outside must be exactly white.
        for (const auto& [x, y] : c.in)
            EXPECT_LT(screen.At(x, y).r, 200) << x << "," << y;
        for (const auto& [x, y] : c.out)
            EXPECT_EQ(screen.At(x, y), base::Color::White()) << x << "," << y;
    }
}

// The hand-drawn variants lean a little each their own way and sit where the quad puts
// them: a red square shows both, by the height of its bottom edge at two points and by
// where its middle is beside the upright one's.
TEST(Kit, WobbleDrawingsLeanTheirOwnWayAboutTheirPlace) {
    // The upright square has to stay first: the others' shiftX is measured from its middle. A lean
    // of 3 degrees lifts the bottom edge by 100 * tan(3°), about 5.2 pixels, over 100 pixels; one
    // of 2.5 degrees the other way lowers it by about 4.4.
    struct Case {
        const char* key;
        float rise;   ///< how much higher the bottom edge is 100 pixels to the right
        float shiftX; ///< how far right the middle lies of the upright square's
    } cases[] = {
        {"emoji:🟥", 0, 0},
        {"emoji:🟥#1", 100 * std::tan(3.f * 3.14159265f / 180), -4},
        {"emoji:🟥#2", -100 * std::tan(2.5f * 3.14159265f / 180), 3},
    };
    float uprightMiddle = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KitScreen screen;
        DrawFrames(screen, 1, [&](platform::Renderer& r) {
            r.DrawQuad({Box(50, 50, 250, 250), {c.key}, base::Color::White(), true});
        });
        const auto red = [&](int x, int y) {
            const base::Color p = screen.At(x, y);
            return p.r > 150 && p.g < 110 && p.b < 110;
        };
        // The lowest red pixel of a column, searched from the bottom up, or -1 if the column has
        // none.
        const auto bottomAt = [&](int x) {
            for (int y = 0; y < KitScreen::kSize; ++y)
                if (red(x, y)) return static_cast<float>(y);
            return -1.f;
        };
        EXPECT_NEAR(bottomAt(200) - bottomAt(100), c.rise, 1.5f);
        // The middle is the mean x of the red pixels. Every third row is enough for that, as the
        // rows of a square differ little.
        float sumX = 0, count = 0;
        for (int y = 0; y < KitScreen::kSize; y += 3)
            for (int x = 0; x < KitScreen::kSize; ++x)
                if (red(x, y)) sumX += static_cast<float>(x), ++count;
        ASSERT_GT(count, 0);
        // Set before the comparison below, so the upright square is compared with itself and gives
        // 0.
        if (c.rise == 0) uprightMiddle = sumX / count;
        EXPECT_NEAR(sumX / count - uprightMiddle, c.shiftX, 1.5f);
    }
}

TEST(Kit, TextIsPaintedOnceWhileItStaysTheSame) {
    KitScreen screen;
    platform::TextCommand label{
        Box(10, 100, 290, 200),      "Halo 🟥", {"main"}, 40, base::Color::Black(),
        platform::TextAlign::Center, true};
    // The same command goes in five times; the painted text must be kept from the first frame and
    // used again.
    DrawFrames(screen, 5, [&](platform::Renderer& r) { r.DrawText(label); });
    EXPECT_EQ(screen.renderer().textsPainted(), 1u);
    bool ink = false, red = false;
    // Both colours are looked for because the text mixes letters with an emoji: the black ink must
    // colour the letters and leave the red square alone.
    for (int x = 10; x < 290; ++x)
        for (int y = 100; y < 200; y += 2) {
            const base::Color c = screen.At(x, y);
            ink = ink || (c.r < 60 && c.g < 60 && c.b < 60);
            red = red || (c.r > 180 && c.g < 80 && c.b < 80);
        }
    EXPECT_TRUE(ink) << "the letters are drawn";
    EXPECT_TRUE(red) << "the emoji in the text is drawn in colour";
    label.text = "Halo lagi";
    DrawFrames(screen, 2, [&](platform::Renderer& r) { r.DrawText(label); });
    // The counter runs on from before, so 2 means one new painting for the changed text, shared by
    // both of its frames.
    EXPECT_EQ(screen.renderer().textsPainted(), 2u);
}

// A squashed text (a panel's squash and stretch) keeps the lines it has at rest and is drawn
// narrower; it is not laid out again for each width it passes through.
TEST(Kit, ASquashedTextKeepsItsLinesAndIsStretched) {
    // left and right start beyond the opposite edges, so the first inked pixel replaces both.
    struct Ink {
        int lines = 0, left = KitScreen::kSize, right = -1;
    };
    const auto inkOf = [](const KitScreen& screen) {
        // Lines are bands of inked rows; the dot over an i is a few rows off its line.
        Ink ink;
        // Starts as if a whole blank screen lay above, so that the topmost inked row counts as a
        // new line.
        int blankRows = KitScreen::kSize;
        for (int y = KitScreen::kSize - 1; y >= 0; --y) {
            bool row = false;
            for (int x = 0; x < KitScreen::kSize; ++x)
                if (screen.At(x, y).r < 100) {
                    row = true;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
            // A new line begins at an inked row with more than 8 blank rows before it. The narrow
            // gap under the dot of an i stays below that and adds none.
            ink.lines += row && blankRows > 8;
            blankRows = row ? 0 : blankRows + 1;
        }
        return ink;
    };
    // The box and the squash shrink together, so width divided by squash stays the same: 220 / 1
    // at rest and 132 / 0.6 at the narrowest. That constant 220 is the width the lines are broken
    // for.
    const auto label = [](float halfWidth, float squash) {
        return platform::TextCommand{Box(150 - halfWidth, 60, 150 + halfWidth, 240),
                                     "kamu pinter juga ternyata",
                                     {"main"},
                                     40,
                                     base::Color::Black(),
                                     platform::TextAlign::Center,
                                     true,
                                     std::nullopt,
                                     squash};
    };
    KitScreen rest;
    DrawFrames(rest, 1, [&](platform::Renderer& r) { r.DrawText(label(110, 1)); });
    const Ink atRest = inkOf(rest);
    // Several lines are needed for the test to mean anything: a text on one line could not show
    // that its breaks were kept.
    ASSERT_EQ(atRest.lines, 3);
    KitScreen squashed;
    // Thirteen frames take the squash from 1 down to 0.6; frame 6, for instance, has 0.8 and a box
    // 176 wide. What is measured afterwards is the last frame.
    for (int frame = 0; frame <= 12; ++frame) {
        const float squash = 1 - 0.4f * static_cast<float>(frame) / 12;
        DrawFrames(squashed, 1,
                   [&](platform::Renderer& r) { r.DrawText(label(110 * squash, squash)); });
    }
    const Ink narrow = inkOf(squashed);
    EXPECT_EQ(narrow.lines, atRest.lines);
    EXPECT_NEAR(static_cast<float>(narrow.right - narrow.left),
                0.6f * static_cast<float>(atRest.right - atRest.left), 3);
    EXPECT_LE(squashed.renderer().textsPainted(), 3u) << "not a picture a frame";
}

TEST(TextLayout, BreaksAtNewLinesAndSpacesWithinTheWidth) {
    // Every letter 10 pixels wide, every emoji 20.
    const TextMetrics metrics{[](std::string_view run, bool emoji) {
                                  // Counts code points, not bytes, so a letter of several bytes is
                                  // still 10 wide. An emoji run is 20 whatever it holds, which
                                  // makes a family joined from three figures as wide as one.
                                  return emoji ? 20.f
                                               : 10.f * static_cast<float>(DecodeUtf8(run).size());
                              },
                              [](std::u32string_view cluster) { return cluster[0] >= 0x1F000; }};
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // "aaa bbb" is 70 wide and fits in 75, while "ccc" would make it 110. Width 0 means no limit.
    // A word too long for a line is cut: four letters take 40 of 45. The family fits after "aa "
    // at 50 of 65, but as three separate figures it would need 90. Trailing spaces go, and an
    // empty text still gives one line.
    const std::vector<Case> cases{
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
        {"aaa\nbbb", 500, {"aaa", "bbb"}},
        {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
        {"aa 👩‍👩‍👧 bb", 65, {"aa 👩‍👩‍👧", "bb"}},
        {"trailing   ", 500, {"trailing"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> got;
        // A line comes as runs, letters apart from emoji, so they are joined again to compare
        // whole lines.
        for (const TextLine& line : LayoutText(c.text, c.width, metrics)) {
            std::string joined;
            for (const TextRun& run : line.runs)
                joined += run.text;
            got.push_back(joined);
            // No line may be wider than asked, except where there is no limit or the line is a
            // single run.
            EXPECT_TRUE(c.width == 0 || line.width <= c.width || line.runs.size() == 1);
        }
        EXPECT_EQ(got, c.lines);
    }
}

TEST(QuadFrame, TurnsAndMirrorsAsTheEngineDrewIt) {
    struct Case {
        platform::Quad corners;
        double angle;
        SDL_RendererFlip flip;
    };
    // Corners go round from bottom left to bottom right, top right and top left, as Box makes
    // them. The quad's own first edge therefore gives the angle: in the second case it runs from
    // (100, 0) straight up to (100, 100).
    const std::vector<Case> cases{
        {Box(0, 0, 100, 50), 0, SDL_FLIP_NONE},
        // Turned a quarter anticlockwise (y up): SDL counts clockwise on a top-down screen.
        {{base::Vec2{100, 0}, base::Vec2{100, 100}, base::Vec2{50, 100}, base::Vec2{50, 0}},
         -90,
         SDL_FLIP_NONE},
        // Mirrored left to right (a negative x scale).
        {{base::Vec2{100, 0}, base::Vec2{0, 0}, base::Vec2{0, 50}, base::Vec2{100, 50}},
         0,
         SDL_FLIP_HORIZONTAL},
    };
    for (const Case& c : cases) {
        const QuadFrame frame(c.corners, 200);
        const Placement p = frame.Place(0, 0, frame.width(), frame.height());
        // The remainder brings the difference to within half a turn of 0, so 270 and -90 degrees
        // count as the same angle.
        EXPECT_NEAR(std::remainder(p.angle - c.angle, 360.0), 0, 1e-3);
        EXPECT_EQ(p.flip, c.flip);
        // The size is the quad's before turning: the second case covers 50 x 100 on the screen but
        // is still 100 wide and 50 high.
        EXPECT_NEAR(p.dst.w, 100, 1e-3);
        EXPECT_NEAR(p.dst.h, 50, 1e-3);
    }
}

} // namespace

namespace {

TEST(Kit, RunawaySizesAndTextsAreDrawnSafely) {
    KitScreen screen;
    const float nan = std::nanf("");
    const std::string longText(20000, 'a');
    // No pixel is checked here; what counts is that both frames come to an end. The second frame
    // meets whatever the renderer kept from the first.
    DrawFrames(screen, 2, [&](platform::Renderer& r) {
        r.DrawQuad({Box(nan, nan, nan, nan), {"shape:panel"}, base::Color::White(), false});
        // Ten million pixels a side, far more than could be painted into a picture of its own
        // size.
        r.DrawQuad({Box(-5e6f, -5e6f, 5e6f, 5e6f), {"shape:panel"}, base::Color::White(), false});
        // Twenty thousand letters without a space: there is nowhere to break but inside the word.
        r.DrawText({Box(0, 0, 300, 300),
                    longText,
                    {"main"},
                    40,
                    base::Color::Black(),
                    platform::TextAlign::Center,
                    false});
        r.DrawText({Box(0, 0, 300, 300),
                    longText,
                    {"wobble2"},
                    40,
                    base::Color::Black(),
                    platform::TextAlign::Center,
                    true});
        // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte letter that does not
        // follow. Here they come with a size that is not a number.
        r.DrawText({Box(0, 0, 300, 300),
                    "\xff\xfe broken \xc3",
                    {"nosuchfont"},
                    nan,
                    base::Color::Black(),
                    platform::TextAlign::Center,
                    true});
        // The same broken text at a usable size, so that the bytes are tried apart from the bad
        // size.
        r.DrawText({Box(0, 0, 300, 300),
                    "\xff\xfe broken \xc3",
                    {"nosuchfont"},
                    30,
                    base::Color::Black(),
                    platform::TextAlign::Center,
                    true});
    });
    // Two commands in each of two frames name the missing font, yet it is reported once.
    EXPECT_EQ(screen.CountLog("no font named \"nosuchfont\""), 1);
}

} // namespace
