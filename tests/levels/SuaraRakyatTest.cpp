// Level 32, "Suara Rakyat": each of four people speaks for two seconds when tapped; the
// level is won when all four speak at the same moment.

#include "TapLevelFixture.h"

#include <array>

namespace levels_test {
namespace {

// Each test taps the four people at chosen moments and judges the result by the sound log, the
// speech marks and the lives. TapAt places the taps on the engine clock; ShoutsUp then counts the
// marks showing at that instant, while CountSound and TimeOf look back over the clips played since
// the log was last emptied. StartAt has to come first, since it loads the scene and empties that
// log.
constexpr int kLevel = 32;
// The order matters: index i from 0 to 3 names the object, and that person's clip is suara_rakyat_
// followed by i + 1, so index 0 speaks as suara_rakyat_1.
const std::array<std::string, 4> kPeople = {"Kakek", "Adek", "Abang", "Ibu"};

std::string Person(int i) {
    return In(kLevel, "Play/Rakyat/" + kPeople[static_cast<std::size_t>(i)]);
}
std::string Shout(int i) {
    return In(kLevel, "Play/Rakyat/Suara" + kPeople[static_cast<std::size_t>(i)]);
}

class SuaraRakyat : public TapLevelTest {
  protected:
    /// Taps the people in turn, each at its time in seconds after the first tap lands.
    void TapAt(const std::array<double, 4>& times) {
        double first = 0;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                // A tap takes kTapTime to land, so it is sent that much early: with 0.5 in the
                // array it lands about half a second after the first. The first entry is not read,
                // because the first landing is itself the zero point.
                const double due = first + times[static_cast<std::size_t>(i)] - kTapTime;
                ASSERT_TRUE(h.Until([&] { return h.engine().time() >= due - 1e-6; }, 5));
            }
            ASSERT_TRUE(h.Tap(Person(i)));
            if (i == 0) first = h.engine().time();
        }
        firstTap = first;
    }
    // Gives the earliest play in the log, or -1 if the clip is not there, so a difference of two
    // results means something only when both clips have played.
    double TimeOf(const std::string& clip) {
        for (const auto& played : h.Sounds())
            if (played.clip == clip) return played.time;
        return -1;
    }
    int ShoutsUp() {
        int up = 0;
        for (int i = 0; i < 4; ++i)
            up += h.IsActive(Shout(i)) ? 1 : 0;
        return up;
    }
    /// A tap lands on its second frame.
    static constexpr double kTapTime = harness::GameHarness::kFrame;
    double firstTap = 0;
};

TEST_F(SuaraRakyat, FourVoicesWithinTwoSecondsWinWhenTheFirstEnds) {
    StartAt(kLevel);
    EXPECT_EQ(ShoutsUp(), 0);
    TapAt({0, 0.5, 1.0, 1.5});
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(h.CountSound("suara_rakyat_" + std::to_string(i)), 1) << "voice " << i;
    EXPECT_NEAR(TimeOf("suara_rakyat_4") - TimeOf("suara_rakyat_1"), 1.5, 0.02);
    EXPECT_EQ(ShoutsUp(), 4);
    EXPECT_EQ(Bubbles(), 0) << "the voices are the taps' only sounds";
    // The first voice runs from 0 to 2.0 and the fourth from 1.5 to 3.5, so the win is due about
    // half a second from here.
    ASSERT_TRUE(h.Until([this] { return h.CountSound("true") == 1; }, 1));
    EXPECT_NEAR(TimeOf("true") - TimeOf("suara_rakyat_1"), 2.0, 2 * kTapTime);
    EXPECT_EQ(ShoutsUp(), 3) << "the first voice has just ended";
    EXPECT_TRUE(SuccessPanelShows());
    // Long enough to pass 3.5, when the last voice ends.
    h.Seconds(2);
    EXPECT_EQ(h.CountSound("true"), 1) << "the later voices end without a second win";
    EXPECT_EQ(manager().health, 3);
}

TEST_F(SuaraRakyat, TheFirstVoiceEndsBeforeTheFourthStarts) {
    StartAt(kLevel);
    // The fourth tap at 2.1 misses the first voice, which ended at 2.0, by a tenth of a second.
    TapAt({0, 0.7, 1.4, 2.1});
    EXPECT_EQ(h.CountSound("suara_rakyat_4"), 1);
    EXPECT_EQ(ShoutsUp(), 3);
    h.Seconds(3);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_EQ(ShoutsUp(), 0);
    EXPECT_EQ(manager().health, 3) << "no life is lost for it";
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

TEST_F(SuaraRakyat, OnceAllFourSpeakFurtherTapsAreSilent) {
    StartAt(kLevel);
    TapAt({0, 0.1, 0.2, 0.3});
    // The four voices are already in the log; emptying it leaves only what the repeated taps add.
    h.ClearSounds();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(h.Tap(Person(i)));
    EXPECT_TRUE(h.Sounds().empty());
}

TEST_F(SuaraRakyat, ASecondTapOnOnePersonEndsWithTheFirstRun) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(Person(0)));
    h.Seconds(1);
    ASSERT_TRUE(h.Tap(Person(0)));
    EXPECT_EQ(h.CountSound("suara_rakyat_1"), 2);
    h.Seconds(1);
    EXPECT_FALSE(h.IsActive(Shout(0))) << "the end of the first run silences the mark";
    // the other three now, while the second run still goes: the first person is not counted
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(h.Tap(Person(i)));
    // The second run would last until about 3.0, so it overlaps the three voices begun just after
    // 2.0. The wait lets those three end as well.
    h.Seconds(2.5);
    EXPECT_EQ(h.CountSound("true"), 0);
}

TEST_F(SuaraRakyat, AVoiceCutShortByLeavingDoesNotCountOnTheNextVisit) {
    StartAt(kLevel);
    ASSERT_TRUE(h.Tap(Person(0)));
    h.Seconds(0.5);
    ReenterLevel();
    EXPECT_EQ(ShoutsUp(), 0);
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(h.Tap(Person(i)));
    h.Seconds(2.5);
    EXPECT_EQ(h.CountSound("true"), 0) << "three voices are not four";

    // A full round still wins here, so the cut voice leaves nothing behind that blocks the level.
    TapAt({0, 0.2, 0.4, 0.6});
    EXPECT_TRUE(h.Until([this] { return h.CountSound("true") == 1; }, 2.5));
}

} // namespace
} // namespace levels_test
