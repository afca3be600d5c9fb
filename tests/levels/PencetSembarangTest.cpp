// Level 1, "Pencet Sembarang": the word "sembarang" wins, every other tap on it costs a life.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

constexpr int kLevel = 1;
// Held as a full path because both the winning test and the retry test tap this same object.
const std::string kWord = In(kLevel, "Play/Soal/Sembarang");

using PencetSembarang = TapLevelTest;

// The bubble is the tap's own sound and is counted apart from the right and wrong clips, so one
// tap must give exactly one bubble and one "true".
TEST_F(PencetSembarang, TheWordSembarangWinsWithATapSound) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kWord));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);

    // The success panel must be up before its button can be tapped; the run then stands on level
    // 2.
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), 2);
}

// Anything else the player may press: the pictures, the other words, the empty page.
TEST_F(PencetSembarang, EveryOtherTapOnTheLevelCostsALifeSilently) {
    StartAt(kLevel);
    const std::string misses[] = {In(kLevel, "Play/Picture1"), In(kLevel, "Play/Soal/pencet"),
                                  In(kLevel, "Play/Question")};
    // Lowered inside the expectation before comparing, so the three misses must leave 2, 1 and 0
    // lives.
    int lives = 3;
    for (const std::string& miss : misses) {
        SCOPED_TRACE(miss);
        // Without this the counts would add up over the loop, and the second miss would see two
        // "false" clips.
        h.ClearSounds();
        TapOver(miss);
        EXPECT_EQ(manager().health, --lives);
        EXPECT_EQ(h.CountSound("false"), 1);
        EXPECT_EQ(Bubbles(), 0) << "a miss plays only the loss";
        EXPECT_EQ(h.CountSound("true"), 0);
    }
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5))
        << "three misses end the run";
}

TEST_F(PencetSembarang, AfterARetryTheWordStillWinsOnce) {
    StartAt(kLevel);
    // Three taps on a bare spot of the canvas use up the three lives.
    for (int i = 0; i < 3; ++i)
        h.TapCanvas({-420, -560});
    ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5));
    ASSERT_TRUE(h.Tap(kView + "Lose/Panel/Ulang"));
    ASSERT_EQ(current(), kLevel);
    ASSERT_EQ(manager().health, 3);

    // Drops the sounds of the lost run, so a second "true" could only come from a handler left
    // subscribed.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(kWord));
    EXPECT_EQ(h.CountSound("true"), 1) << "the handlers of the first visit are gone";
    EXPECT_EQ(Bubbles(), 1);
}

// If the level's full-page catcher lay over the top bar, this tap would cost a life instead of
// opening the pause panel.
TEST_F(PencetSembarang, TheGameScreensButtonsStayAboveTheCatchAll) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    EXPECT_TRUE(h.IsActive(kView + "Pause"));
    EXPECT_EQ(manager().health, 3);
}

} // namespace
} // namespace levels_test
