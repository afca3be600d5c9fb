// "Soal Cerita Amir" (41): a story sum under a ten-second clock. Every answer is wrong; the
// level is won by waiting the clock out. The clock runs on the wait timer, so the pause and
// hint panels hold it.

#include "TapLevelFixture.h"
#include "engine/ui/Graphic.h"
#include "support/Languages.h"

#include <cctype>
#include <string>

namespace levels_test {
namespace {

// Runs the level in the real game scene, moves game time on in chosen stretches and compares the
// clock's text and colour, the sounds and the lives with what that moment should show. The
// stretches of one test add up, so each expected reading belongs to the sum of the Play calls
// before it, less the time a panel was open. Stops such as 1.05 lie just past a whole second, so
// that the tick due there has already happened. The story text is checked apart from the clock,
// once per language.
constexpr int kAmir = 41;
const base::Color kGrey{50, 50, 50, 255};
// The clock blinks between these two from "00:04" on: red as a second starts, white half a second
// later.
const base::Color kRed{255, 0, 0, 255};
const base::Color kWhite{255, 255, 255, 255};

class SoalCeritaAmir : public TapLevelTest {
  protected:
    std::string Clock() { return h.TextOf(In(kAmir, "Play/Jam/Waktu")); }
    base::Color ClockColor() { return h.ColorOf(In(kAmir, "Play/Jam/Waktu")); }
    std::string Option(int k) { return In(kAmir, "Play/Option" + std::to_string(k)); }
    /// Runs the game for `seconds` more, a little past so that the step has fired.
    void Play(double seconds) { h.Seconds(seconds); }
    /// The engine time when a clip first played, or -1.
    double TimeOf(const std::string& clip) {
        for (const auto& played : h.Sounds())
            if (played.clip == clip) return played.time;
        // No played time can be negative, so a clip that never sounded fails the time comparison
        // instead of passing as one played at 0.
        return -1;
    }
};

class SoalCeritaAmirStory : public SoalCeritaAmir,
                            public ::testing::WithParamInterface<Language> {};

// The names stay as they are in every language: level 48 asks for Joko's.
TEST_P(SoalCeritaAmirStory, TheStoryNamesJokoForTheQuestionOfLevel48) {
    // The language is set before the scene loads, so that the level comes up with its texts
    // already in it.
    Persistence::UseLanguageForRun(GetParam());
    StartAt(kAmir);
    std::string story = h.TextOf(In(kAmir, "Play/Question"));
    // Lower case lets a name match at the start of a sentence too. The cast to unsigned char is
    // needed because tolower is undefined for negative values, which bytes outside ASCII can be as
    // plain char.
    for (char& c : story)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(story.find("joko"), std::string::npos) << story;
    EXPECT_NE(story.find("amir"), std::string::npos) << story;
    EXPECT_NE(story.find(GetParam() == Language::English ? "apples" : "apel"), std::string::npos)
        << story;
    // The name under the picture is compared exactly, capital included, unlike the story.
    EXPECT_EQ(h.TextOf(In(kAmir, "Play/Gambar/NamaJoko/Text")), "Joko");
}

INSTANTIATE_TEST_SUITE_P(Languages, SoalCeritaAmirStory, harness::BothLanguages(),
                         [](const ::testing::TestParamInfo<Language>& row) {
                             return harness::LanguageName(row.param);
                         });

TEST_F(SoalCeritaAmir, DoingNothingCountsDownBlinksAndWinsAfterElevenSeconds) {
    StartAt(kAmir);
    const double start = 0; // the level came on with the scene, at time 0
    EXPECT_EQ(Clock(), "00:10");
    EXPECT_EQ(ClockColor(), kGrey);
    Play(1.05);
    EXPECT_EQ(Clock(), "00:09");
    Play(4);
    EXPECT_EQ(Clock(), "00:05");
    EXPECT_EQ(ClockColor(), kGrey);
    Play(1);
    EXPECT_EQ(Clock(), "00:04");
    EXPECT_EQ(ClockColor(), kRed);
    // At 6.55 s the text is still that of second 6; only the colour has changed.
    Play(0.5);
    EXPECT_EQ(Clock(), "00:04");
    EXPECT_EQ(ClockColor(), kWhite);
    Play(0.5);
    EXPECT_EQ(Clock(), "00:03");
    EXPECT_EQ(ClockColor(), kRed);
    Play(3);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(ClockColor(), kRed);
    // 10.55 s in, the clock has read zero for half a second and the level is still not won: the
    // win takes one more second after "00:00".
    Play(0.5);
    EXPECT_EQ(ClockColor(), kWhite);
    EXPECT_EQ(h.CountSound("true"), 0);
    Play(0.5);
    ASSERT_EQ(h.CountSound("true"), 1);
    EXPECT_NEAR(TimeOf("true") - start, 11, 0.05);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(ClockColor(), kWhite) << "the clock stays white at the end";
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(SoalCeritaAmir, AnAnswerCostsALifeButTheClockGoesOn) {
    StartAt(kAmir);
    // Seven ticks leave 00:03; the four seconds after the answer bring the sum to 11.05, just past
    // the win.
    Play(7.05);
    ASSERT_EQ(Clock(), "00:03");
    ASSERT_TRUE(h.Tap(Option(2)));
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(Bubbles(), 0) << "an answer makes no tap sound";
    Play(4);
    EXPECT_EQ(h.CountSound("true"), 1) << "still won at second 11";
}

TEST_F(SoalCeritaAmir, TheLastLifeStopsTheClockWhereItIs) {
    StartAt(kAmir);
    Play(2.05);
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.Tap(Option(k)));
    EXPECT_EQ(manager().health, 0);
    const std::string stopped = Clock();
    EXPECT_EQ(stopped, "00:08");
    // 2.05 + 12 goes well past second 11, so a clock that still ran in secret would have won by
    // then.
    Play(12);
    EXPECT_EQ(Clock(), stopped);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_TRUE(h.IsActive(kView + "Lose"));
}

TEST_F(SoalCeritaAmir, ThePausePanelHoldsTheClock) {
    StartAt(kAmir);
    // Stops halfway between two ticks, to show that the pause keeps the part of a second already
    // played.
    Play(4.5);
    ASSERT_EQ(Clock(), "00:06");
    ASSERT_TRUE(h.Tap(kView + "TopBar/PauseButton"));
    ASSERT_TRUE(h.IsActive(kView + "Pause"));
    Play(20);
    EXPECT_EQ(Clock(), "00:06");
    EXPECT_EQ(h.CountSound("true"), 0);
    ASSERT_TRUE(h.Tap(kView + "Pause/Panel/Lanjut"));
    // 4.5 + 0.3 = 4.8 s of play, short of the fifth tick; the next 0.3 makes 5.1 and passes it.
    Play(0.3);
    EXPECT_EQ(Clock(), "00:06") << "half of that second was still to come";
    Play(0.3);
    EXPECT_EQ(Clock(), "00:05");
    Play(6);
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(SoalCeritaAmir, TheHintPanelHoldsTheClockAndTellsToWait) {
    StartAt(kAmir);
    Play(3.05);
    ASSERT_EQ(Clock(), "00:07");
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    ASSERT_TRUE(h.IsActive(kView + "Bantuan"));
    EXPECT_EQ(h.TextOf(kView + "Bantuan/Panel/Text"), LevelRowOf(kAmir).texts.hint.id);
    Play(15);
    EXPECT_EQ(Clock(), "00:07");
    ASSERT_TRUE(h.Tap(kView + "Bantuan/Panel/Sip"));
    // 3.05 + 7.3 = 10.35 s of play, before the win; another 0.8 makes 11.15, after it. The 15 s
    // under the panel count for nothing.
    Play(7.3);
    EXPECT_EQ(h.CountSound("true"), 0);
    Play(0.8);
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(SoalCeritaAmir, EnteringAgainStartsTheClockGreyFromTen) {
    StartAt(kAmir);
    // 6.6 s is in the white half of a blink, so the new visit has both a text and a colour to put
    // back.
    Play(6.6);
    ASSERT_EQ(ClockColor(), kWhite);
    ReenterLevel();
    EXPECT_EQ(Clock(), "00:10");
    EXPECT_EQ(ClockColor(), kGrey);
    // The first visit's clock had about 4.4 s left and would have won within this stretch.
    Play(10.9);
    EXPECT_EQ(h.CountSound("true"), 0) << "the first visit's clock is gone";
    Play(0.2);
    EXPECT_EQ(h.CountSound("true"), 1);
}

} // namespace
} // namespace levels_test
