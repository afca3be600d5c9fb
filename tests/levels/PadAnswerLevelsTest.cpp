// The levels answered with a number typed on the pad and sent with its green key: "Jawab
// Sembilan" (5), "Hitung Lebah" (31) and "Penjumlahan Baris" (60), played as a player would.

#include "TapLevelFixture.h"
#include "engine/Transform.h"
#include "game/levels/kit/LevelFactory.h"
#include "game/levels/kit/NumberPadLayout.h"

#include <string>
#include <vector>

namespace levels_test {
namespace {

// Runs one set of tests over three number pad levels, each described by a row with its right
// answer, a wrong one and the sound of its green key. The shared fixture turns a row into scene
// paths, types an answer key by key and sends it, and the tests then read the box, the lives and
// the sounds. A second fixture covers the nest of level 31, whose bees depend on how far it has
// been pinched. Its tests follow the scale from pinch to pinch, because each pinch adds to the
// last.
struct PadLevel {
    int level;
    std::string answer;
    std::string tempting; ///< the wrong answer a player is drawn to
    bool enterSounds;     ///< whether the green key plays the tap sound
};

// GoogleTest finds this overload by the type of its argument and uses it to name the row in a
// failure; without it the row would be printed as raw bytes.
void PrintTo(const PadLevel& p, std::ostream* os) {
    *os << "level " << p.level;
}

class PadAnswerLevel : public TapLevelTest, public ::testing::WithParamInterface<PadLevel> {
  protected:
    int level() const { return GetParam().level; }
    std::string Pad(const std::string& key) const { return In(level(), "Play/NumberPad/" + key); }
    std::string Shown() { return h.TextOf(In(level(), "Play/Jawaban/Text")); }
    bool PromptShown() { return h.IsActive(In(level(), "Play/Jawaban/Prompt")); }

    // Taps one key for each character, so every character must be the name of a key. A fatal
    // assertion needs a function that returns void, and it leaves only this function, not the test
    // that called it.
    void Type(const std::string& digits) {
        for (char digit : digits)
            ASSERT_TRUE(h.Tap(Pad(std::string(1, digit)))) << digit;
    }
    // Tells whether the tap reached the green key, not whether the answer was right.
    bool Enter() { return h.Tap(In(level(), "Play/Jawab")); }
};

TEST_P(PadAnswerLevel, TheAnswerTypedAndSentWins) {
    StartAt(level());
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(PromptShown());
    Type(GetParam().answer);
    EXPECT_EQ(Shown(), GetParam().answer);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Bubbles(), static_cast<int>(GetParam().answer.size())) << "one per key";
    ASSERT_TRUE(Enter());
    // The flag counts as 0 or 1: level 60 gives 2 digits + 1 = 3 sounds, level 31 gives 2 + 0 = 2.
    EXPECT_EQ(Bubbles(), static_cast<int>(GetParam().answer.size()) + GetParam().enterSounds);
    EXPECT_EQ(h.CountSound("true"), 1);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), level() + 1);
}

TEST_P(PadAnswerLevel, TheTemptingAnswerCostsALifeAndEmptiesTheBox) {
    StartAt(level());
    Type(GetParam().tempting);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    // The box must be empty after a mistake, or the next digits would be added to the wrong
    // answer.
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(PromptShown());
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));

    // the answer typed right after the mistake still wins
    Type(GetParam().answer);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 2);
}

TEST_P(PadAnswerLevel, TheAnswerWithADigitTooManyIsWrong) {
    StartAt(level());
    // Repeats the last digit, so 14 becomes 144. A check that looked only at the beginning of the
    // answer would wrongly accept it.
    Type(GetParam().answer + GetParam().answer.back());
    ASSERT_TRUE(Enter());
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(Shown(), "");
    Enter();
    EXPECT_EQ(manager().health, 1) << "an empty box is wrong too";
}

TEST_P(PadAnswerLevel, BackspaceTakesBackTheLastDigitAndDoesNothingOnAnEmptyBox) {
    StartAt(level());
    ASSERT_TRUE(h.Tap(Pad("backspace")));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Bubbles(), 1) << "backspace sounds even on an empty box";
    Type("80");
    ASSERT_TRUE(h.Tap(Pad("backspace")));
    EXPECT_EQ(Shown(), "8");
    // The second backspace removes the 8 as well. Had it stayed, the answer 9 would be sent as 89
    // and lose.
    ASSERT_TRUE(h.Tap(Pad("backspace")));
    Type(GetParam().answer);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_P(PadAnswerLevel, ALongAnswerStaysInsideItsBox) {
    StartAt(level());
    for (int i = 0; i < 6; ++i)
        Type("1234567890");
    // All 60 digits are kept, so the text has to fit by its size and not by being cut off.
    EXPECT_EQ(Shown().size(), 60u);
    const engine::GameObject& box = h.Get(In(level(), "Play/Jawaban"));
    const auto* text = h.Get(In(level(), "Play/Jawaban/Text")).GetComponent<engine::Text>();
    // The font size is read after the typing, so the width is that of the text as it is now shown.
    EXPECT_LE(LevelUi::TextWidth(Shown(), text->fontSize), box.transform().sizeDelta.x);
    // Sixty digits are far more than a 64-bit integer holds, and they must still be judged as an
    // ordinary wrong answer.
    Enter();
    EXPECT_EQ(manager().health, 2);
}

TEST_P(PadAnswerLevel, EnteringAgainStartsWithAnEmptyBox) {
    StartAt(level());
    Type("12");
    ReenterLevel();
    EXPECT_EQ(Shown(), "");
    Type(GetParam().answer);
    ASSERT_TRUE(Enter());
    // A green key connected again on the second entry would judge the tap twice; one win and no
    // mistake rule that out.
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0) << "one enter tap, judged once";
}

// The six tests above run once for each row, which makes 18 cases. A further pad level needs only
// a row here, provided its objects have the same names.
INSTANTIATE_TEST_SUITE_P(PadLevels, PadAnswerLevel,
                         ::testing::Values(PadLevel{5, "9", "45", true},
                                           PadLevel{31, "14", "3", false},
                                           PadLevel{60, "49", "28", true}));

// "Hitung Lebah": the bees are inside the nest, shown only while it is pinched large.

constexpr int kHitungLebah = 31;
const std::string kNest = In(kHitungLebah, "Play/Sarang");
const std::string kBees = kNest + "/Lebah";

class HitungLebah : public TapLevelTest {
  protected:
    float NestScale() { return h.Get(kNest).transform().localScale.x; }
    // Pinches around the centre of the nest, with the finger distances before and after. Every 100
    // of difference changes the scale by 1, so 100 to 700 takes 2.5 to 8.5. The added frame lets
    // the level react to the new scale.
    void PinchNest(float from, float to) {
        h.Pinch(h.ScreenCenterOf(h.Get(kNest)), from, to);
        h.Frames(1);
    }
};

TEST_F(HitungLebah, TheNestHoldsFourteenBeesThatShowOnlyAboveEightTimesItsSize) {
    StartAt(kHitungLebah);
    EXPECT_FLOAT_EQ(NestScale(), 2.5f);
    EXPECT_EQ(h.Get(kBees).children().size(), 14u);
    EXPECT_FALSE(h.IsActive(kBees));

    PinchNest(100, 600); // +5.0: 7.5
    EXPECT_NEAR(NestScale(), 7.5f, 1e-3);
    EXPECT_FALSE(h.IsActive(kBees));
    PinchNest(100, 200); // +1.0: 8.5
    EXPECT_NEAR(NestScale(), 8.5f, 1e-3);
    EXPECT_TRUE(h.IsActive(kBees));
    h.Seconds(1);
    EXPECT_TRUE(h.IsActive(kBees)) << "the nest stays large once the fingers are lifted";
    PinchNest(300, 250); // -0.5: 8.0 itself hides them
    EXPECT_NEAR(NestScale(), 8.0f, 1e-3);
    h.Frames(1);
    EXPECT_FALSE(h.IsActive(kBees));
}

// A bee peeks out of the door now and then while the nest is small; with the bees in sight
// it has gone in with them.
TEST_F(HitungLebah, ABeePeeksOutOfTheDoorUntilTheNestShowsTheBees) {
    StartAt(kHitungLebah);
    engine::GameObject& peeking = h.Get(kNest + "/Ngintip");
    // The bee counts as out once it is past half its size, and only while it and everything above
    // it are active.
    auto out = [&] {
        return peeking.activeInHierarchy() && peeking.transform().localScale.x > 0.5f;
    };
    ASSERT_TRUE(h.Until(out, 4));
    ASSERT_TRUE(h.Until([&] { return !out(); }, 2)) << "it goes in again";
    ASSERT_TRUE(h.Until(out, 4)) << "and comes out again";
    PinchNest(100, 700);
    ASSERT_TRUE(h.IsActive(kBees));
    EXPECT_FALSE(peeking.activeInHierarchy());
    // Waits as long as a peek was given to appear before, so a bee still on its old rhythm would
    // have had time to come out.
    h.Seconds(4);
    EXPECT_FALSE(peeking.activeInHierarchy());
    // Takes 5 off the 8.5, and at 3.5 the bees are hidden and the one at the door is active again.
    PinchNest(600, 100);
    EXPECT_FALSE(h.IsActive(kBees));
    EXPECT_TRUE(peeking.activeInHierarchy());
}

TEST_F(HitungLebah, EveryBeeOfTheGrownNestIsOnScreenAndNotUnderThePad) {
    StartAt(kHitungLebah);
    PinchNest(100, 700);
    ASSERT_TRUE(h.IsActive(kBees));
    // Converts the upper edge of the pad's display from the level's own coordinates to the screen,
    // where the bees are measured too.
    const float padTop =
        h.ScreenPointIn(h.Get(In(kHitungLebah, "Play")), {0, PadUi::kDisplayTop}).y;
    for (const auto& bee : h.Get(kBees).children()) {
        // Only the centre of each bee is tested, so part of one may still reach past an edge.
        const harness::Vec2 at = h.ScreenCenterOf(*bee);
        EXPECT_GT(at.y, padTop) << bee->name() << " hides behind the answer box";
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 1080);
    }
}

TEST_F(HitungLebah, EnteringAgainShrinksTheNestAndHidesTheBees) {
    StartAt(kHitungLebah);
    PinchNest(100, 700);
    ASSERT_TRUE(h.IsActive(kBees));
    ReenterLevel();
    EXPECT_FLOAT_EQ(NestScale(), 2.5f);
    EXPECT_FALSE(h.IsActive(kBees));
}

} // namespace
} // namespace levels_test
