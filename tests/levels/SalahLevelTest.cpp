// Level 18, "Salah Level": the level shown inside the level is wrong and is the answer; the
// rating button only opens the store page.

#include "TapLevelFixture.h"
#include "game/menu/MainMenuPresenter.h"
#include "game/scenes/GameScreenContent.h"

namespace levels_test {
namespace {

constexpr int kLevel = 18;
const std::string kWrongLabel = In(kLevel, "LevelPalsu");

using SalahLevel = TapLevelTest;

TEST_F(SalahLevel, ShowsAWrongLevelLabelWhereTheGameScreensOwnIsLeftEmpty) {
    StartAt(kLevel);
    EXPECT_EQ(h.TextOf(kView + "TopBar/Level"), "");
    // One less than the level really being played, which is what makes the label the answer.
    EXPECT_EQ(h.TextOf(kWrongLabel), "level 17");
    const harness::Vec2 own = h.ScreenCenterOf(h.Get(kView + "TopBar/Level"));
    const harness::Vec2 wrong = h.ScreenCenterOf(h.Get(kWrongLabel));
    // Both centres must agree in x and y, so the false label stands just where the real one would.
    EXPECT_FLOAT_EQ(wrong.x, own.x);
    EXPECT_FLOAT_EQ(wrong.y, own.y);
}

// The game screen's own words for the level before, in the language of the run: a label in
// other words would give the trick away.
TEST_F(SalahLevel, TheWrongLabelReadsAsTheGameScreenWritesTheLevelBeforeInEitherLanguage) {
    for (const Language language : {Language::Indonesian, Language::English}) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        Persistence::UseLanguageForRun(language);
        StartAt(kLevel - 1);
        const std::string before = h.TextOf(kView + "TopBar/Level");
        ASSERT_FALSE(before.empty());
        StartAt(kLevel);
        EXPECT_EQ(h.TextOf(kWrongLabel), before);
        ASSERT_TRUE(h.Tap(kWrongLabel));
        EXPECT_TRUE(SuccessPanelShows());
    }
}

TEST_F(SalahLevel, TheWrongLevelLabelWinsWithATapSound) {
    StartAt(kLevel);
    // The label sits directly under the level object, not under "Play" like the rating button.
    ASSERT_TRUE(h.Tap(kWrongLabel));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(SalahLevel, EachRatingTapOpensTheStorePageOnceAndChangesNothingElse) {
    StartAt(kLevel);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(h.Tap(In(kLevel, "Play/RatingButton")));
    h.Seconds(1);
    // Has to stop the test on a wrong size: an empty list would let the loop below pass without
    // comparing anything.
    ASSERT_EQ(h.Links().size(), 3u);
    for (const std::string& link : h.Links())
        EXPECT_EQ(link, MainMenuPresenter::ratingURL);
    EXPECT_EQ(Bubbles(), 3);
    // Counts cannot be negative, so a sum of zero means that neither clip played.
    EXPECT_EQ(h.CountSound("true") + h.CountSound("false"), 0);
    EXPECT_EQ(manager().health, 3);
    // The run stays on this level, so the page can be opened again and the label still be found.
    EXPECT_EQ(current(), kLevel);
    EXPECT_FALSE(h.IsActive(kView + "Win"));
}

TEST_F(SalahLevel, TheSumsAndTheStarsTakeNoTaps) {
    StartAt(kLevel);
    TapOver(In(kLevel, "Play/Soal/Baris1"));
    TapOver(In(kLevel, "Play/Picture3"));
    // Leaves time for a late reaction before checking that there was no sound, no lost life and no
    // win.
    h.Seconds(1);
    EXPECT_TRUE(h.Sounds().empty());
    EXPECT_EQ(manager().health, 3);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

} // namespace
} // namespace levels_test
