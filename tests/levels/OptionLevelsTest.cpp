// The option levels with a class of their own: "Berapa E" (3), "D Dengan A" (27) and
// "Penjumlahan Dua" (40), played as a player would.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/levels/choice/LevelBerapaE.h"
#include "game/widgets/ChangingImages.h"

#include <cctype>
#include <vector>

namespace levels_test {
namespace {

// Plays three option levels by tapping their answers and then checks lives, hearts, sounds and
// panels as game time passes. The helpers build the scene path of an option, look up when a sound
// was played, and click a button that the result cover hides from taps. Two of the levels run a
// timed sequence after the deciding answer, so their tests advance the clock in steps and add up
// the time since that tap. The fixtures read the state of the letters or hearts from the scene,
// apart from the lives that the manager counts.
std::string Option(int level, int k) {
    return In(level, "Play/Option" + std::to_string(k));
}

// Gives the time of the first sound with this name, or -1 when it was not played, so check the
// count before using the result in a subtraction.
double TimeOf(const harness::GameHarness& h, const std::string& clip) {
    for (const auto& played : h.Sounds())
        if (played.clip == clip) return played.time;
    return -1;
}

/// Clicks a button directly: the result cover takes the taps of a player by then.
void ClickUnderTheCover(harness::GameHarness& h, const std::string& path) {
    h.Get(path).GetComponent<engine::Button>()->Click();
}

// "Berapa E": ten letters e in the question; the fourth option, 10, is right.

constexpr int kBerapaE = 3;

class BerapaE : public TapLevelTest {
  protected:
    LevelBerapaE& level() { return *h.Get(LevelPath(kBerapaE)).GetComponent<LevelBerapaE>(); }
    int LettersShown() {
        // Counts the letters by their own active flag, whatever the state of the objects above
        // them.
        int shown = 0;
        for (engine::GameObject* letter : level().hurufE)
            shown += letter->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(BerapaE, TheQuestionHoldsAsManyLettersEAsTheLevelPointsAt) {
    StartAt(kBerapaE);
    int letters = 0;
    // The lines are looked up by number from 1 until one is missing, so a gap in the numbering
    // would end the count early. Small and capital letters both count.
    for (int line = 1; h.Find(In(kBerapaE, "Play/Baris" + std::to_string(line))); ++line)
        for (const auto& word : h.Get(In(kBerapaE, "Play/Baris" + std::to_string(line))).children())
            for (char c :
                 h.TextOf(In(kBerapaE, "Play/Baris" + std::to_string(line) + "/" + word->name())))
                letters += std::tolower(static_cast<unsigned char>(c)) == 'e' ? 1 : 0;
    EXPECT_EQ(letters, 10);
    EXPECT_EQ(level().hurufE.size(), 10u);
    EXPECT_EQ(h.TextOf(Option(kBerapaE, 4) + "/Text"), "10");
    EXPECT_EQ(LettersShown(), 0);
}

TEST_F(BerapaE, AWrongCountCostsALife) {
    StartAt(kBerapaE);
    ASSERT_TRUE(h.Tap(Option(kBerapaE, 1)));
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

TEST_F(BerapaE, TenPointsTenLettersOneEveryHalfSecondThenWins) {
    StartAt(kBerapaE);
    ASSERT_TRUE(h.Tap(Option(kBerapaE, 4)));
    // The tap's own sound is the first one recorded and marks time zero, on the same clock as the
    // sound of the win.
    const double tapped = h.Sounds().front().time;
    EXPECT_TRUE(h.IsActive(kView + "WinDelay")) << "the cover goes up at the tap";
    EXPECT_FALSE(manager().isAbleBack);
    EXPECT_EQ(LettersShown(), 0);
    h.Seconds(0.5);
    EXPECT_EQ(LettersShown(), 1);
    EXPECT_TRUE(level().hurufE[0]->activeSelf());
    // This makes 2.5 seconds since the tap, and at one letter every half second that is 2.5 / 0.5
    // = 5 letters.
    h.Seconds(2.0);
    EXPECT_EQ(LettersShown(), 5);
    EXPECT_EQ(h.CountSound("true"), 0);
    // At 5.5 seconds all ten letters have been out since 5.0, and the win follows half a second
    // after the last of them.
    h.Seconds(3.0);
    EXPECT_EQ(LettersShown(), 10);
    EXPECT_EQ(Bubbles(), 11) << "one for the tap, one per letter";
    ASSERT_EQ(h.CountSound("true"), 1);
    EXPECT_NEAR(TimeOf(h, "true") - tapped, 5.5, 2 * harness::GameHarness::kFrame);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(BerapaE, OnceCountingTheOptionsOnlySound) {
    StartAt(kBerapaE);
    ASSERT_TRUE(h.Tap(Option(kBerapaE, 4)));
    EXPECT_FALSE(h.Tap(Option(kBerapaE, 1))) << "the cover takes the tap";
    ClickUnderTheCover(h, Option(kBerapaE, 1));
    ClickUnderTheCover(h, Option(kBerapaE, 4));
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(Bubbles(), 3);
    h.Seconds(6);
    EXPECT_EQ(h.CountSound("true"), 1) << "a second right answer starts no second count";
    // The three clicks made 3 sounds and the single count adds 10. A second count would add more.
    EXPECT_EQ(Bubbles(), 13);
}

TEST_F(BerapaE, EnteringAgainHidesTheLettersAndCountsAfresh) {
    StartAt(kBerapaE);
    ASSERT_TRUE(h.Tap(Option(kBerapaE, 4)));
    h.Seconds(2);
    ASSERT_GT(LettersShown(), 0);
    ReenterLevel();
    EXPECT_EQ(LettersShown(), 0);
    // By now 7 seconds have passed since the first tap. A count that survived the new entry would
    // have won at 5.5, so the silence shows that it was stopped.
    h.Seconds(5);
    EXPECT_EQ(h.CountSound("true"), 0) << "the count of the first visit has stopped";

    h.ClearSounds();
    ClickUnderTheCover(h, Option(kBerapaE, 4));
    // The full count takes 5.5 seconds; the extra 0.1 keeps the check clear of the frame on which
    // the win falls.
    h.Seconds(5.6);
    EXPECT_EQ(LettersShown(), 10);
    EXPECT_EQ(h.CountSound("true"), 1);
}

// "D Dengan A": every option is wrong; the "a" of the rule "d = a" is right.

constexpr int kDDenganA = 27;
const std::string kA = In(kDDenganA, "Play/Aturan/Rumus/A");

using DDenganA = TapLevelTest;

TEST_F(DDenganA, TheLetterAOfTheRuleWins) {
    StartAt(kDDenganA);
    ASSERT_TRUE(h.Tap(kA));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    ASSERT_TRUE(SuccessPanelShows());
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kDDenganA + 1);
}

TEST_F(DDenganA, EveryOptionCostsALife) {
    StartAt(kDDenganA);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(h.Tap(Option(kDDenganA, k)));
        EXPECT_EQ(manager().health, 3 - k);
    }
    EXPECT_EQ(Bubbles(), 3);
    EXPECT_EQ(h.CountSound("false"), 3);
    // The three wrong options have used up all the lives, so the fourth is tried on a fresh start
    // with 3 again.
    StartAt(kDDenganA);
    ASSERT_TRUE(h.Tap(Option(kDDenganA, 4)));
    EXPECT_EQ(manager().health, 2);
}

TEST_F(DDenganA, TheOtherLettersOfTheRuleDoNothing) {
    StartAt(kDDenganA);
    TapOver(In(kDDenganA, "Play/Aturan/Rumus/d"));
    TapOver(In(kDDenganA, "Play/Question"));
    EXPECT_EQ(manager().health, 3);
    // An empty record rules out a tap sound as well as the sounds of a win or a mistake.
    EXPECT_TRUE(h.Sounds().empty());
}

// "Penjumlahan Dua": each answer takes a heart without a loss; after the last a fake lose
// panel, the joke, and the next level with the lives the player came with.

constexpr int kPenjumlahanDua = 40;

class PenjumlahanDua : public TapLevelTest {
  protected:
    // Lists the hearts whose image is switched off, in rising order, so the tests can compare
    // whole lists. It looks at the display only, which in this level can differ from the manager's
    // lives.
    std::vector<int> LostHearts() {
        std::vector<int> lost;
        for (int entry = 0; entry < 3; ++entry)
            if (!h.Get(kView + "TopBar/Heart" + std::to_string(entry))
                     .GetComponent<ChangingImages>()
                     ->enabled())
                lost.push_back(entry);
        return lost;
    }
    /// Enters level 40 from level 39 with one life, having lost two there.
    void EnterWithOneLife() {
        StartAt(39);
        const std::string wrong = Option(39, 1), right = Option(39, 2);
        // Confirms that the second option really is the right one, so a reordered level 39 fails
        // here and not in the lives further down.
        ASSERT_EQ(h.TextOf(right + "/Text"), "2");
        // The wrong option is tapped twice, taking the lives from 3 to 1. They have to survive the
        // win and the move to level 40.
        ASSERT_TRUE(h.Tap(wrong));
        ASSERT_TRUE(h.Tap(wrong));
        ASSERT_TRUE(h.Tap(right));
        ASSERT_TRUE(SuccessPanelShows());
        ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
        ASSERT_EQ(current(), kPenjumlahanDua);
        ASSERT_EQ(manager().health, 1);
        h.Seconds(1);
        // Drops the sounds of level 39, so that a test counts only those of level 40.
        h.ClearSounds();
    }
};

TEST_F(PenjumlahanDua, ThreeAnswersTakeTheHeartsThenTheJokePassesTheLevelWithThemBack) {
    StartAt(kPenjumlahanDua);
    // The answers are tapped in the order 2, 1, 4: which option is chosen makes no difference, and
    // each tap switches off the next heart from the left of the list.
    ASSERT_TRUE(h.Tap(Option(kPenjumlahanDua, 2)));
    EXPECT_EQ(LostHearts(), (std::vector<int>{0}));
    ASSERT_TRUE(h.Tap(Option(kPenjumlahanDua, 1)));
    EXPECT_EQ(LostHearts(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    ASSERT_TRUE(h.Tap(Option(kPenjumlahanDua, 4)));
    EXPECT_EQ(LostHearts(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(h.IsActive(kView + "WinDelay"));
    EXPECT_FALSE(manager().isAbleBack);
    EXPECT_EQ(manager().health, 3) << "no life is really taken";
    EXPECT_EQ(h.CountSound("false"), 0);
    EXPECT_EQ(Bubbles(), 3);

    h.Seconds(0.75);
    EXPECT_TRUE(h.IsActive(kView + "Lose"));
    ClickUnderTheCover(h, Option(kPenjumlahanDua, 3));
    EXPECT_EQ(Bubbles(), 4) << "a later answer only sounds";
    // This is 7.75 seconds after the last answer. The joke has come with a sound of its own, the
    // fifth after three answers and the late click.
    h.Seconds(7);
    EXPECT_TRUE(h.IsActive(kView + "Becanda"));
    EXPECT_EQ(Bubbles(), 5);
    EXPECT_EQ(current(), kPenjumlahanDua);

    // At 9.25 seconds the level has been passed, and the hearts are drawn again from the untouched
    // 3 lives.
    h.Seconds(1.5);
    EXPECT_EQ(current(), kPenjumlahanDua + 1);
    EXPECT_EQ(manager().health, 3);
    for (const char* hidden : {"Becanda", "Lose", "WinDelay", "Win"})
        EXPECT_FALSE(h.IsActive(kView + hidden)) << hidden;
    EXPECT_TRUE(LostHearts().empty());
    EXPECT_TRUE(manager().isAbleBack);
    EXPECT_EQ(h.CountSound("true"), 0) << "passed without a win";
}

TEST_F(PenjumlahanDua, WithOneLifeTheFirstAnswerStartsTheJokeAndOnlyThatHeartComesBack) {
    EnterWithOneLife();
    EXPECT_EQ(LostHearts(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(h.Tap(Option(kPenjumlahanDua, 2)));
    EXPECT_EQ(LostHearts(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(h.IsActive(kView + "WinDelay"));
    // The sequence takes the same time as with three lives, but it starts at the first answer
    // because only one heart was left to take.
    h.Seconds(9.3);
    EXPECT_EQ(current(), kPenjumlahanDua + 1);
    EXPECT_EQ(manager().health, 1);
    // Hearts 0 and 1 stay off, since they were really lost in level 39; only heart 2 was taken for
    // the joke.
    EXPECT_EQ(LostHearts(), (std::vector<int>{0, 1}));
}

TEST_F(PenjumlahanDua, RetryOnTheFakeLosePanelRestartsTheChapterAndTheJokeNeverComes) {
    StartAt(kPenjumlahanDua);
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.Tap(Option(kPenjumlahanDua, k)));
    ASSERT_TRUE(h.Until([this] { return h.IsActive(kView + "Lose"); }, 1));
    ASSERT_TRUE(h.Tap(kView + "Lose/Panel/Ulang"));
    EXPECT_EQ(current(), 21);
    EXPECT_EQ(manager().health, 3);
    // Longer than the whole sequence of about 9.3 seconds, so a joke still pending after the retry
    // would have shown up and moved the level on from 21.
    h.Seconds(10);
    EXPECT_FALSE(h.IsActive(kView + "Becanda"));
    EXPECT_EQ(current(), 21);
}

} // namespace
} // namespace levels_test
