// "Ketik Angka" (15): eight digits typed in order on a pad whose keys jump after the third,
// fourth and seventh right digit, played as a player would.

#include "TapLevelFixture.h"

#include <map>
#include <string>
#include <vector>

namespace levels_test {
namespace {

constexpr int kKetikAngka = 15;
const std::string kDigits = "14337922";

class KetikAngka : public TapLevelTest {
  protected:
    std::string Key(char digit) {
        return In(kKetikAngka, "Play/NumberPad/" + std::string(1, digit));
    }
    void TypeDigit(char digit) { ASSERT_TRUE(h.Tap(Key(digit))) << digit; }
    std::string Typed() { return h.TextOf(In(kKetikAngka, "Play/Ketikan/Text")); }

    /// Where every digit key stands now, by its digit.
    std::map<char, harness::Vec2> Arrangement() {
        std::map<char, harness::Vec2> at;
        for (char digit = '1'; digit <= '9'; ++digit)
            at[digit] = h.Get(Key(digit)).transform().AnchoredPosition();
        return at;
    }
    /// The digit key whose centre lies at a screen point, if one does.
    char KeyAt(harness::Vec2 screen) {
        for (char digit = '1'; digit <= '9'; ++digit) {
            const harness::Vec2 c = h.ScreenCenterOf(h.Get(Key(digit)));
            if ((c - screen).Length() < 1) return digit;
        }
        return 0;
    }
};

TEST_F(KetikAngka, TheDigitsShowAsTheyAreTypedAndTheEighthWins) {
    StartAt(kKetikAngka);
    EXPECT_EQ(h.TextOf(In(kKetikAngka, "Play/Angka/Isi")), "1 4 3 3 7 9 2 2");
    EXPECT_EQ(Typed(), "");
    TypeDigit('1');
    TypeDigit('4');
    TypeDigit('3');
    EXPECT_EQ(Typed(), "1 - 4 - 3");
    for (char digit : kDigits.substr(3))
        TypeDigit(digit);
    EXPECT_EQ(Typed(), "1 - 4 - 3 - 3 - 7 - 9 - 2 - 2");
    EXPECT_EQ(Bubbles(), 8);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
    ASSERT_TRUE(SuccessPanelShows());
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kKetikAngka + 1);
}

TEST_F(KetikAngka, TheKeysJumpRightAfterTheThirdFourthAndSeventhRightDigit) {
    StartAt(kKetikAngka);
    EXPECT_FALSE(h.IsActive(In(kKetikAngka, "Play/NumberPad/0"))) << "this pad offers no 0 key";
    EXPECT_FALSE(h.IsActive(In(kKetikAngka, "Play/NumberPad/backspace")));
    std::vector<int> jumps;
    for (int count = 1; count <= 7; ++count) {
        const auto before = Arrangement();
        TypeDigit(kDigits[static_cast<std::size_t>(count - 1)]);
        if (Arrangement() != before) jumps.push_back(count);
    }
    // A shuffle may put every key back where it was; the seed of the tests does not.
    EXPECT_EQ(jumps, (std::vector<int>{3, 4, 7}));
}

TEST_F(KetikAngka, AWrongDigitCostsALifeAndStartsOverWithTheKeysWhereTheyStand) {
    StartAt(kKetikAngka);
    TypeDigit('1');
    TypeDigit('4');
    TypeDigit('3');
    const auto shuffled = Arrangement();
    TypeDigit('4'); // the fourth digit is 3 again
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Arrangement(), shuffled);
    EXPECT_EQ(Bubbles(), 4);

    // the count starts again at the first digit
    TypeDigit('3');
    EXPECT_EQ(manager().health, 1) << "3 is not the first digit";
    for (char digit : kDigits)
        TypeDigit(digit);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 1);
}

TEST_F(KetikAngka, TappingWhereTheKeyStoodBeforeTheJumpIsWrong) {
    StartAt(kKetikAngka);
    const harness::Vec2 whereThreeWas = h.ScreenCenterOf(h.Get(Key('3')));
    TypeDigit('1');
    TypeDigit('4');
    TypeDigit('3');
    const char there = KeyAt(whereThreeWas);
    ASSERT_NE(there, 0) << "a key stands in every slot";
    ASSERT_NE(there, '3') << "the seed of the tests moves the 3";
    h.TapScreen(whereThreeWas);
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(Typed(), "");
}

TEST_F(KetikAngka, EnteringAgainShowsNothingTypedAndTheKeysInKeypadOrder) {
    StartAt(kKetikAngka);
    const auto keypad = Arrangement();
    for (char digit : kDigits.substr(0, 5))
        TypeDigit(digit);
    ASSERT_NE(Arrangement(), keypad);
    ReenterLevel();
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Arrangement(), keypad);
    for (char digit : kDigits)
        TypeDigit(digit);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
}

} // namespace
} // namespace levels_test
