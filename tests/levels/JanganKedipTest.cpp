// The countdown levels "Jangan Kedip" (4) and "Jangan Kedip 2" (51): a count from 14 on the
// wait timer, a sum that flashes for a tenth of a second, its result typed on the pad.

#include "TapLevelFixture.h"

#include <optional>
#include <set>
#include <string>

namespace levels_test {
namespace {

struct Countdown {
    int level;
    char result;
    char tempting;           ///< a key a player who missed the flash types
    bool countsWithoutLives; ///< a wrong key on the last life still counts again
};

void PrintTo(const Countdown& c, std::ostream* os) {
    *os << "level " << c.level;
}

/// When the sum flashed, for how long, and what the count showed then.
struct Flash {
    std::string count;
    double afterCountStarted = 0; ///< seconds of play from the count's start
    double shown = 0;             ///< seconds the sum stayed on screen
};

class CountdownLevel : public TapLevelTest, public ::testing::WithParamInterface<Countdown> {
  protected:
    int level() const { return GetParam().level; }
    std::string Count() { return h.TextOf(In(level(), "Play/Hitung/Text")); }
    bool SumShows() { return h.IsActive(In(level(), "Play/Soal")); }
    // The digit is also the name of the key's object on the pad, so '7' taps Play/NumberPad/7;
    // false means the tap did not land.
    bool Press(char digit) { return h.Tap(In(level(), "Play/NumberPad/" + std::string(1, digit))); }

    /// Starts the level with the game's random numbers seeded, and watches its first count.
    std::optional<Flash> FlashOfSeed(std::uint32_t seed) {
        // Seeding comes before the level starts, so that random numbers drawn while starting
        // follow the seed too.
        h.engine().random().seed(seed);
        StartAt(level());
        EXPECT_EQ(Count(), "14");
        std::optional<Flash> flash;
        double t = 0, startedAt = -1;
        // The loop must outlast the whole 14-second count; the check for "0" after it confirms
        // that it did.
        for (int frame = 0; frame < 16 * 60; ++frame) {
            h.Frames(1);
            t += harness::GameHarness::kFrame;
            // The start of the count is worked out backwards: the first change to 13 comes one
            // second in, so seeing it at t = 1.02 puts the start at 0.02.
            if (startedAt < 0 && Count() == "13") startedAt = t - 1; // one second in
            // Only the first showing sets the count and the time, but the next line adds every
            // frame in which the sum is up, so a second flash would make shown too long. This line
            // has to come first, because the next one uses the flash it fills.
            if (SumShows() && !flash) flash = Flash{Count(), t - startedAt, 0};
            if (SumShows()) flash->shown += harness::GameHarness::kFrame;
        }
        EXPECT_EQ(Count(), "0");
        return flash;
    }
};

TEST_P(CountdownLevel, TheSumFlashesForATenthOfASecondRightAfterSixFourOrTwo) {
    const double slack = 0.02 + harness::GameHarness::kFrame; // a fixed step and a frame
    std::set<std::string> moments;
    // Each seed gives one of the three moments; twelve seeds are needed so that the set below
    // collects them all.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::optional<Flash> flash = FlashOfSeed(seed);
        ASSERT_TRUE(flash.has_value()) << "the sum never showed";
        EXPECT_NEAR(flash->shown, 0.1, harness::GameHarness::kFrame + 1e-6);
        // Turns the count into seconds played: 6 left means 14 - 6 = 8, 4 means 10 and 2 means 12.
        const int second = 14 - std::stoi(flash->count);
        EXPECT_TRUE(second == 8 || second == 10 || second == 12) << "at " << flash->count;
        EXPECT_NEAR(flash->afterCountStarted, second, slack);
        moments.insert(flash->count);
    }
    EXPECT_EQ(moments, (std::set<std::string>{"2", "4", "6"})) << "every moment comes up";

    // the seed decides the moment
    const std::optional<Flash> first = FlashOfSeed(7), again = FlashOfSeed(7);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->count, again->count);
}

TEST_P(CountdownLevel, TheResultWinsBeforeTheFlashAndAfterTheCountRanOut) {
    // At 0.5 s the count still shows 14 and no sum has been seen; at 16 s it has stood at 0 for
    // about two seconds. The result is accepted at both ends, so neither the flash nor the count
    // gates it.
    for (double after : {0.5, 16.0}) {
        SCOPED_TRACE("after " + std::to_string(after) + " s");
        StartAt(level());
        h.Seconds(after);
        const std::string count = Count();
        ASSERT_TRUE(Press(GetParam().result));
        // Guards the two indexed reads that follow.
        ASSERT_GE(h.Sounds().size(), 2u);
        // Finding "bubble" at position 0 is a prefix test, so any clip whose name begins that way
        // passes.
        EXPECT_EQ(h.Sounds()[0].clip.rfind("bubble", 0), 0u) << "the key sounds first";
        EXPECT_EQ(h.Sounds()[1].clip, "true");
        ASSERT_TRUE(SuccessPanelShows());
        // In the early case a count still running would have dropped from 14 to 12 by now.
        h.Seconds(2);
        EXPECT_EQ(Count(), count) << "the count stops where it was";
        EXPECT_EQ(manager().health, 3);
        ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
        EXPECT_EQ(current(), level() + 1);
    }
}

TEST_P(CountdownLevel, AWrongKeyCostsALifeAndCountsAgainFromFourteen) {
    StartAt(level());
    // Eleven whole seconds are gone, 14 - 11 = 3; the extra half second keeps the reading away
    // from a tick.
    h.Seconds(11.5);
    ASSERT_EQ(Count(), "3");
    ASSERT_TRUE(Press(GetParam().tempting));
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(Count(), "14");
    h.Seconds(1.01);
    EXPECT_EQ(Count(), "13");
    // With the 1.01 s before it this makes 14.01 s since the wrong key, just enough for the new
    // count to reach 0.
    h.Seconds(13);
    EXPECT_EQ(Count(), "0");
    ASSERT_TRUE(Press(GetParam().result));
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_P(CountdownLevel, AWrongKeyOnTheLastLifeCountsAgainOnlyOnTheSecondLevel) {
    StartAt(level());
    // Two wrong keys leave one life, and each starts the count afresh, so 3.5 s later it shows 14
    // - 3 = 11.
    ASSERT_TRUE(Press(GetParam().tempting));
    ASSERT_TRUE(Press(GetParam().tempting));
    h.Seconds(3.5);
    ASSERT_EQ(Count(), "11");
    ASSERT_TRUE(Press(GetParam().tempting));
    EXPECT_EQ(manager().health, 0);
    // Tells three outcomes apart: a fresh count shows 14 - 2 = 12, a stopped one stays at 11, and
    // one that simply ran on would show 9.
    h.Seconds(2.01);
    if (GetParam().countsWithoutLives) {
        EXPECT_EQ(Count(), "12") << "a new count runs behind the lose panel";
    } else {
        EXPECT_EQ(Count(), "11") << "the count stays stopped";
    }
}

struct Panel {
    std::string open, close;
};

TEST_P(CountdownLevel, ThePauseAndHintPanelsHoldTheCount) {
    for (const Panel& panel : {Panel{"TopBar/PauseButton", "Pause/Panel/Lanjut"},
                               Panel{"BottomBar/BantuanButton", "Bantuan/Panel/Sip"}}) {
        SCOPED_TRACE(panel.open);
        StartAt(level());
        h.Seconds(3.5);
        ASSERT_EQ(Count(), "11");
        ASSERT_TRUE(h.Tap(kView + panel.open));
        // Longer than the entire count, so a timer that ignored the panel would be at 0.
        h.Seconds(20);
        EXPECT_EQ(Count(), "11");
        EXPECT_FALSE(SumShows());
        ASSERT_TRUE(h.Tap(kView + panel.close));
        // Half of the fourth second was left when the panel opened, so 0.55 s finishes it and
        // shows 10. Had closing the panel restarted that second, the count would still be 11.
        h.Seconds(0.55);
        EXPECT_EQ(Count(), "10") << "the second that was under way goes on";
        h.Seconds(10);
        EXPECT_EQ(Count(), "0");
    }
}

TEST_P(CountdownLevel, EnteringAgainCountsFromFourteenWithTheSumHidden) {
    StartAt(level());
    h.Seconds(5.5);
    ASSERT_EQ(Count(), "9");
    ReenterLevel();
    EXPECT_EQ(Count(), "14");
    EXPECT_FALSE(SumShows());
    // The old count was halfway through a second; if it still ran, it would tick after 0.5 s and
    // take the number below 13.
    h.Seconds(1.01);
    EXPECT_EQ(Count(), "13") << "one count, not two";
    h.Seconds(1);
    EXPECT_EQ(Count(), "12");
}

INSTANTIATE_TEST_SUITE_P(Countdowns, CountdownLevel,
                         ::testing::Values(Countdown{4, '7', '4', false},
                                           Countdown{51, '9', '7', true}));

} // namespace
} // namespace levels_test
