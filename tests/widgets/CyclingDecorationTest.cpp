/*
 * Runs the picture and font cyclers in a simulated scene and reads the sprite or font key shown
 * after a chosen number of frames. The picture tests share a fixture that builds a heart with
 * three named sprites, and its helper advances just far enough for one change. The font test
 * builds its own label but relies on the same step timing.
 */
#include "engine/ui/Canvas.h"
#include "game/widgets/ChangingFonts.h"
#include "game/widgets/ChangingImages.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

using namespace engine;
using harness::GameHarness;

namespace {

// 0.175 s is 10.5 frames at 60 fps: a step shows in the eleventh frame after the last.
constexpr int kFramesBeforeStep = 10;

class ChangingImagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Build([](Scene& s) {
            auto& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            auto& heart = canvas.AddChild("Heart");
            heart.AddComponent<Image>();
            auto& cycle = heart.AddComponent<Wobblewit::ChangingImages>();
            cycle.spr1 = {"one"};
            cycle.spr2 = {"two"};
            cycle.spr3 = {"three"};
        });
    }
    std::string Shown() { return h.Get("Canvas/Heart").GetComponent<Image>()->sprite.key; }
    Wobblewit::ChangingImages& Cycle() {
        return *h.Get("Canvas/Heart").GetComponent<Wobblewit::ChangingImages>();
    }
    /// Waits out one step and returns the picture it showed.
    std::string NextStep() {
        // The eleventh frame carries the clock past 10.5 frames; ten would still return the old
        // picture, and a second step needs 21.
        h.Frames(kFramesBeforeStep + 1);
        return Shown();
    }
    GameHarness h;
};

TEST_F(ChangingImagesTest, StartsOnTheThirdPictureAndCyclesOneTwoThree) {
    EXPECT_EQ(Shown(), "three");
    h.Frames(kFramesBeforeStep);
    EXPECT_EQ(Shown(), "three");
    h.Frames(1);
    EXPECT_EQ(Shown(), "one");
    EXPECT_EQ(NextStep(), "two");
    EXPECT_EQ(NextStep(), "three");
    EXPECT_EQ(NextStep(), "one");
}

TEST_F(ChangingImagesTest, ReactivatedShowsTheThirdAtOnceThenTheFirstAfterOneStep) {
    EXPECT_EQ(NextStep(), "one");
    h.Get("Canvas/Heart").SetActive(false);
    // A second holds five full steps, which would carry a running cycle from "one" to "three", so
    // an unchanged picture proves it stopped.
    h.Seconds(1);
    EXPECT_EQ(Shown(), "one");
    h.Get("Canvas/Heart").SetActive(true);
    // No frame runs between activation and this check, so enabling itself has to set the third
    // picture.
    EXPECT_EQ(Shown(), "three");
    h.Frames(kFramesBeforeStep);
    EXPECT_EQ(Shown(), "three");
    h.Frames(1);
    EXPECT_EQ(Shown(), "one");
}

TEST_F(ChangingImagesTest, DisablingTheBehaviourAloneStopsTheCycle) {
    EXPECT_EQ(NextStep(), "one");
    Cycle().SetEnabled(false);
    h.Seconds(1);
    EXPECT_EQ(Shown(), "one");
    Cycle().SetEnabled(true);
    EXPECT_EQ(Shown(), "three");
    EXPECT_EQ(NextStep(), "one");
}

TEST_F(ChangingImagesTest, ReplacedPicturesShowFromTheNextStep) {
    EXPECT_EQ(NextStep(), "one");
    Cycle().spr1 = {"mute1"};
    Cycle().spr2 = {"mute2"};
    Cycle().spr3 = {"mute3"};
    // A plain frame is not a step, so the old sprite stays up. The cycle also keeps its place: the
    // next step shows the second replacement, not the first.
    h.Frames(1);
    EXPECT_EQ(Shown(), "one");
    EXPECT_EQ(NextStep(), "mute2");
    EXPECT_EQ(NextStep(), "mute3");
    EXPECT_EQ(NextStep(), "mute1");
}

TEST(ChangingFontsTest, CyclesTheLabelsFontsAndHoldsWhileHidden) {
    GameHarness h;
    h.Build([](Scene& s) {
        auto& canvas = s.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        auto& title = canvas.AddChild("Title");
        title.AddComponent<Text>();
        auto& cycle = title.AddComponent<Wobblewit::ChangingFonts>();
        cycle.tulisan1 = {"wobble1"};
        cycle.tulisan2 = {"wobble2"};
        cycle.tulisan3 = {"wobble3"};
    });
    auto font = [&] { return h.Get("Canvas/Title").GetComponent<Text>()->font.key; };
    EXPECT_EQ(font(), "wobble3");
    h.Frames(kFramesBeforeStep + 1);
    EXPECT_EQ(font(), "wobble1");
    h.Frames(kFramesBeforeStep + 1);
    EXPECT_EQ(font(), "wobble2");
    h.Get("Canvas/Title").SetActive(false);
    // Five steps from "wobble2" would end on "wobble1", so a cycle that ran on while hidden would
    // be noticed.
    h.Seconds(1);
    EXPECT_EQ(font(), "wobble2");
}

} // namespace
