// Level 1, "Pencet Sembarang": the word "sembarang" ("anything" in English) wins, every other
// tap on it costs a life.

#include "TapLevelFixture.h"

namespace levels_test {
namespace {

// Plays level 1 through the test harness: a test enters the level, taps objects by their path or a
// bare spot of the canvas, then reads back the bubbles, sounds, health and panels. The plain tests
// share the fixture's alias, while the language tests derive from it to pick a language before
// entering. A run has three lives, so the number of misses a test makes decides whether the level
// is still open or the lose panel comes.
constexpr int kLevel = 1;
const std::string kWord = In(kLevel, "Play/Soal/Sembarang");

using PencetSembarang = TapLevelTest;

TEST_F(PencetSembarang, TheWordSembarangWinsWithATapSound) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(kWord));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);

    // The button belongs to the success panel, so the panel has to be up before this tap; the tap
    // then moves the run from level 1 to 2.
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), 2);
}

// The word is the question's own in either language: "press anything now!" in English.
struct SpokenWord {
    Language language;
    const char* word;
    const char* others; ///< the sentence's other words, each a miss
};

void PrintTo(const SpokenWord& row, std::ostream* os) {
    *os << CodeOf(row.language);
}

class PencetSembarangInLanguage : public PencetSembarang,
                                  public ::testing::WithParamInterface<SpokenWord> {
  protected:
    void StartInLanguage() {
        // The language is set before the level is entered, so the texts read afterwards come from
        // an entry made in that language.
        Persistence::UseLanguageForRun(GetParam().language);
        StartAt(kLevel);
    }
};

TEST_P(PencetSembarangInLanguage, TheWordSaysWhatTheQuestionAsksAndWins) {
    StartInLanguage();
    EXPECT_EQ(h.TextOf(kWord), GetParam().word);
    ASSERT_TRUE(h.Tap(kWord));
    EXPECT_EQ(h.CountSound("true"), 1);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_P(PencetSembarangInLanguage, TheSentencesOtherWordsAreMisses) {
    StartInLanguage();
    // The array follows the order of the sentence, since the two texts are joined with a space:
    // "pencet" and "aja!" must give "pencet aja!". The object paths stay the same in English; only
    // the texts change.
    const std::string others[] = {In(kLevel, "Play/Soal/pencet"), In(kLevel, "Play/Soal/aja!")};
    EXPECT_EQ(h.TextOf(others[0]) + " " + h.TextOf(others[1]), GetParam().others);
    int lives = 3;
    for (const std::string& miss : others) {
        TapOver(miss);
        // The count drops before it is compared, so the two misses expect 2 and then 1.
        EXPECT_EQ(manager().health, --lives) << miss;
    }
    EXPECT_EQ(h.CountSound("true"), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, PencetSembarangInLanguage,
                         ::testing::Values(SpokenWord{Language::Indonesian, "sembarang",
                                                      "pencet aja!"},
                                           SpokenWord{Language::English, "anything", "press now!"}),
                         [](const auto& row) { return std::string(CodeOf(row.param.language)); });

// Anything else the player may press: the pictures, the other words, the empty page.
TEST_F(PencetSembarang, EveryOtherTapOnTheLevelCostsALifeSilently) {
    StartAt(kLevel);
    const std::string misses[] = {In(kLevel, "Play/Picture1"), In(kLevel, "Play/Soal/pencet"),
                                  In(kLevel, "Play/Question")};
    int lives = 3;
    for (const std::string& miss : misses) {
        SCOPED_TRACE(miss);
        // Cleared on each pass, so that a count of 1 belongs to this tap and not to an earlier
        // miss.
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
    for (int i = 0; i < 3; ++i)
        h.TapCanvas({-420, -560});
    ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1.5));
    ASSERT_TRUE(h.Tap(kView + "Lose/Panel/Ulang"));
    ASSERT_EQ(current(), kLevel);
    ASSERT_EQ(manager().health, 3);

    // The count below must cover the second visit alone. A handler left over from the first would
    // answer the same tap too, giving two sounds or two bubbles.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(kWord));
    EXPECT_EQ(h.CountSound("true"), 1) << "the handlers of the first visit are gone";
    EXPECT_EQ(Bubbles(), 1);
}

TEST_F(PencetSembarang, TheGameScreensButtonsStayAboveTheCatchAll) {
    StartAt(kLevel);
    // Were the level to take this tap as a miss, the health would fall to 2.
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    EXPECT_TRUE(h.IsActive(kView + "Pause"));
    EXPECT_EQ(manager().health, 3);
}

} // namespace
} // namespace levels_test
