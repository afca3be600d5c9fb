// Level 19, "Tendang Anu": kick Bang Tigor exactly fifteen times and say done, whatever the
// counter claims.

#include "TapLevelFixture.h"

#include <map>

namespace levels_test {
namespace {

// Kicks through real taps and compares the counter's text, the done button, the sounds and the
// lives with the true number of kicks, which the tests keep themselves because the counter cannot
// be relied on. Kick does the tapping; the button is hidden until the 13th kick, so no test can
// say done with fewer. Saying done ends a count either way: with a win at fifteen, or with a life
// lost and a new count from zero.
constexpr int kLevel = 19;
const std::string kTigor = In(kLevel, "Play/BangTigor");
const std::string kCount = In(kLevel, "Play/Papan/Hitungan");
const std::string kUdah = In(kLevel, "Play/Udah");

class TendangAnu : public TapLevelTest {
  protected:
    void Kick(int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(h.Tap(kTigor));
    }
};

TEST_F(TendangAnu, TheCounterShowsItsTableNotTheKicks) {
    // kicks so far -> what the counter says; the done button turns up at the 13th kick
    const std::map<int, std::string> shown = {
        {1, "1"},   {8, "8"},  {9, "7"},   {12, "10"}, {13, "16"}, {14, "25"}, {15, "67"},
        {16, "92"}, {17, "4"}, {21, "13"}, {24, "39"}, {25, "25"}, {26, "26"},
    };
    StartAt(kLevel);
    EXPECT_EQ(h.TextOf(kCount), "0");
    EXPECT_FALSE(h.IsActive(kUdah));
    for (int kicks = 1; kicks <= 26; ++kicks) {
        Kick(1);
        // Counts without a row are skipped here, but the button is checked after every kick.
        if (const auto row = shown.find(kicks); row != shown.end()) {
            EXPECT_EQ(h.TextOf(kCount), row->second) << "after " << kicks << " kicks";
        }
        EXPECT_EQ(h.IsActive(kUdah), kicks >= 13) << "after " << kicks << " kicks";
    }
    EXPECT_EQ(h.CountSound("punch"), 26);
    EXPECT_EQ(Bubbles(), 0) << "a kick sounds as a punch only";
    EXPECT_EQ(manager().health, 3);
}

TEST_F(TendangAnu, DoneAfterFifteenKicksWins) {
    StartAt(kLevel);
    Kick(15);
    ASSERT_TRUE(h.Tap(kUdah));
    // The done button makes the usual tap sound, which the kicks before it do not.
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kLevel + 1);
}

// In English the button says "done", as the hint tells, and answers the same way.
TEST_F(TendangAnu, InEnglishTheDoneButtonSaysDoneAndFifteenKicksWin) {
    Persistence::UseLanguageForRun(Language::English);
    StartAt(kLevel);
    EXPECT_EQ(h.TextOf(In(kLevel, "Play/Papan/Judul")), "kicks");
    // Thirteen kicks bring the button up so that its text can be read; the two after it make
    // fifteen.
    Kick(13);
    ASSERT_TRUE(h.IsActive(kUdah));
    EXPECT_EQ(h.TextOf(kUdah + "/Text"), "done");
    // The hint quotes the button's word, so the two texts have to change together.
    EXPECT_NE(std::string(LevelRowOf(kLevel).texts.hint.en).find("\"done\""), std::string::npos);
    Kick(2);
    ASSERT_TRUE(h.Tap(kUdah));
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(TendangAnu, DoneAfterAnyOtherCountCostsALifeAndStartsTheCountAgain) {
    // The first count the button allows, the two neighbours of fifteen, and 25, where the counter
    // happens to tell the truth.
    for (int kicks : {13, 14, 16, 25}) {
        SCOPED_TRACE(std::to_string(kicks) + " kicks");
        StartAt(kLevel);
        Kick(kicks);
        ASSERT_TRUE(h.Tap(kUdah));
        EXPECT_EQ(manager().health, 2);
        EXPECT_EQ(h.CountSound("false"), 1);
        EXPECT_EQ(h.TextOf(kCount), "0");
        EXPECT_FALSE(h.IsActive(kUdah));
        EXPECT_FALSE(h.IsActive(kView + "WinDelay"));

        // Only a count that went back to zero can win here: after 13 kicks, carrying on would make
        // 28.
        Kick(15);
        ASSERT_TRUE(h.Tap(kUdah)) << "the count starts again from nothing";
        EXPECT_EQ(h.CountSound("true"), 1);
        EXPECT_EQ(manager().health, 2);
    }
}

TEST_F(TendangAnu, EnteringAgainStartsTheCountAfresh) {
    StartAt(kLevel);
    Kick(14);
    ReenterLevel();
    EXPECT_EQ(h.TextOf(kCount), "0");
    EXPECT_FALSE(h.IsActive(kUdah));
    // If the 14 kicks of the first visit were kept, this would make 29 and cost a life.
    Kick(15);
    ASSERT_TRUE(h.Tap(kUdah));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 3);
}

} // namespace
} // namespace levels_test
