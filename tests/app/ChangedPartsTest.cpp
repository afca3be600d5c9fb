// The CPU renderer draws again only the parts of the screen that changed: each frame must
// look exactly as the same frame drawn whole. New pictures are painted a few a frame while
// the screen holds the frame before.

#include "KitScreen.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace kittest;

/// A square of half side `half` about (cx, cy), turned by `degrees`.
platform::Quad Turned(float cx, float cy, float half, float degrees) {
    // c and s already carry the half side, so each corner is the centre plus or minus both. At 0
    // degrees c is half and s is 0, giving (cx - half, cy - half) first; at 90 degrees every
    // corner has moved on to the next one's place.
    const float a = degrees * 3.14159265f / 180, c = std::cos(a) * half, s = std::sin(a) * half;
    return {base::Vec2{cx - c + s, cy - s - c}, base::Vec2{cx + c + s, cy + s - c},
            base::Vec2{cx + c - s, cy + s + c}, base::Vec2{cx - c - s, cy - s + c}};
}

/// Paper and a panel that never change, under whatever moves.
void Backdrop(platform::Renderer& r) {
    // These two quads are the same in each frame and come before the scene, so whatever is drawn
    // again is owed to the scene, and must show them correctly where something has moved away.
    r.DrawQuad({Box(0, 0, 300, 300), {"shape:paper"}, base::Color::White(), false});
    r.DrawQuad({Box(20, 20, 280, 200), {"shape:panel"}, base::Color{255, 240, 200, 255}, false});
}

TEST(ChangedParts, AFrameDrawnInPartsLooksAsTheSameFrameDrawnWhole) {
    using Scene = std::function<void(platform::Renderer&, float)>;
    struct Case {
        const char* name;
        Scene scene;
        // A share from 0 to 1: 0.35 allows about a third of the screen.
        double mostRedrawn; ///< of the screen, in the frames after the first
    };
    const std::vector<Case> cases{
        {"an emoji sliding over the panel",
         [](platform::Renderer& r, float f) {
             // The emoji is 60 wide and moves 9 a frame, so its new place overlaps the old one,
             // and the strip it leaves must get the panel back.
             r.DrawQuad(
                 {Box(30 + 9 * f, 60, 90 + 9 * f, 120), {"emoji:🍌"}, base::Color::White(), true});
         },
         0.35},
        {"confetti turning and falling",
         [](platform::Renderer& r, float f) {
             const base::Color colours[] = {
                 {238, 82, 83, 255}, {84, 160, 255, 255}, {72, 199, 142, 255}};
             // Six separate pieces change at once, each turning 17 degrees and moving 6 a frame,
             // with angles 40 degrees apart so that no two neighbours are turned alike.
             for (int i = 0; i < 6; ++i)
                 r.DrawQuad({Turned(40 + 40 * static_cast<float>(i), 260 - 6 * f, 8,
                                    f * 17 + static_cast<float>(i) * 40),
                             {"shape:plain"},
                             colours[i % 3],
                             false});
         },
         0.5},
        {"a turned card standing still as an emoji slides across a corner of it",
         [](platform::Renderer& r, float f) {
             // With an alpha of 128, a part of the card painted again over itself would come out
             // denser than in the whole frame; what lies beneath has to be restored first.
             r.DrawQuad({Turned(150, 110, 60, 20),
                         {"shape:panel"},
                         base::Color{255, 200, 120, 128},
                         false});
             // The emoji's right edge is at 60 + 8f, so it is clear of the card at first and
             // reaches the card's slanting left side at about frame 5. Both cases are compared.
             r.DrawQuad(
                 {Box(20 + 8 * f, 40, 60 + 8 * f, 80), {"emoji:🍌"}, base::Color::White(), true});
         },
         0.5},
        {"a button shaking, drawn by stand-ins",
         [](platform::Renderer& r, float f) {
             // Half the width swings between 32 and 48, so the button has a different size from
             // frame to frame.
             const float half = 40 + 8 * std::sin(f * 1.7f);
             r.DrawQuad({Box(150 - half, 100 - half / 2, 150 + half, 100 + half / 2),
                         {"shape:button"},
                         base::Color{84, 160, 255, 255},
                         false});
         },
         0.5},
        {"a word scrolling inside a clip",
         [](platform::Renderer& r, float f) {
             // The word's box moves while the clip stays where it is, so the changed part has to
             // respect both.
             r.DrawText({Box(40 + 5 * f, 130, 240 + 5 * f, 180),
                         "Lanjut",
                         {"bold"},
                         36,
                         base::Color{60, 60, 60, 255},
                         platform::TextAlign::Center,
                         false,
                         base::Rect{60, 120, 180, 70}});
         },
         0.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both screens live through all 12 frames of a case, since drawing in parts depends on
        // what the frames before left behind. The next case starts with new ones.
        KitScreen parts, whole;
        double mostRedrawn = 0;
        for (int frame = 0; frame < 12; ++frame) {
            const auto draw = [&](platform::Renderer& r) {
                Backdrop(r);
                c.scene(r, static_cast<float>(frame));
            };
            DrawFrames(parts, 1, draw);
            // Needed before every frame: without it this screen would be drawn in parts too, and
            // the comparison would prove nothing.
            whole.renderer().RedrawNext();
            DrawFrames(whole, 1, draw);
            ASSERT_TRUE(parts.Pixels() == whole.Pixels()) << "frame " << frame;
            // The first frame has none before it to keep, so its share is left out.
            if (frame > 0) mostRedrawn = std::max(mostRedrawn, parts.renderer().lastPatched());
        }
        EXPECT_LE(mostRedrawn, c.mostRedrawn) << "only what changed is drawn again";
    }
}

// A frame needing many new pictures is shown once they are all painted, a few a frame (here
// one: no time to spare), the screen holding the frame before meanwhile.
TEST(PaintBudget, NewPicturesArePaintedOverFramesWhileTheScreenHolds) {
    const auto menu = [](platform::Renderer& r) { Backdrop(r); };
    const auto level = [](platform::Renderer& r) {
        Backdrop(r);
        r.DrawQuad(
            {Box(30, 40, 140, 100), {"shape:button"}, base::Color{84, 160, 255, 255}, false});
        r.DrawText({Box(30, 40, 140, 100),
                    "Lanjut",
                    {"bold"},
                    30,
                    base::Color::White(),
                    platform::TextAlign::Center,
                    false});
        r.DrawQuad({Box(160, 40, 260, 140), {"emoji:🐘"}, base::Color::White(), true});
    };
    KitScreen screen;
    screen.renderer().PaintAtMostPerFrame(std::chrono::nanoseconds(0));
    DrawFrames(screen, 1, menu);
    const std::vector<Uint32> shown = screen.Pixels();
    int held = 0;
    // Ends when the level is presented, or at the renderer's limit on held frames. The count
    // includes the draw that presents it: if the button, word and emoji take one draw each and the
    // third shows the level, held is 3.
    for (; held < SdlRenderer::kMostHeldFrames && screen.renderer().framesPresented() == 1;
         ++held) {
        DrawFrames(screen, 1, level);
        // Asked again after the draw, because the frame that presents the level no longer matches
        // the menu.
        if (screen.renderer().framesPresented() == 1) {
            EXPECT_TRUE(screen.Pixels() == shown) << "the screen holds the frame before";
        }
    }
    // One for the menu and one for the level: no half-painted frame was presented between them.
    EXPECT_EQ(screen.renderer().framesPresented(), 2u);
    EXPECT_GE(held, 3) << "one picture a frame: the button, the word and the emoji";
    // A second screen, without the zero budget, draws the level once; spreading the painting over
    // frames must end in the same pixels.
    KitScreen atOnce;
    DrawFrames(atOnce, 1, level);
    EXPECT_TRUE(screen.Pixels() == atOnce.Pixels());
}

} // namespace
