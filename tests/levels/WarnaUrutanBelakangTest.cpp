// Level 28, "Warna Urutan Belakang": the words merah, biru, hijau, kuning are pressed in this
// order wherever they stand and whatever their colour; after the first press no word stands
// in its own colour, and a press by colour costs a life and the whole attempt.

#include "TapLevelFixture.h"

#include <array>
#include <map>
#include <string>

namespace levels_test {
namespace {

// Plays the level against kStages, a table of the four arrangements in the order they appear.
// ExpectShown compares the screen with one entry, and the tests press the button that entry names:
// `right` leads to the next arrangement and, at the fourth, to the win, while another button costs
// a life and brings back arrangement 0. PressRightUpTo carries a test to a later arrangement
// before it tries something there. The table must therefore match the level in both content and
// order.
constexpr int kLevel = 28;

// Buttons are counted from 0 here and in kStages, but the objects from 1: Tile(0) is Option1 and
// Tile(5) is Option6.
std::string Tile(int button) {
    return In(kLevel, "Play/Option" + std::to_string(button + 1));
}
std::string Word(int button) {
    return Tile(button) + "/Text";
}

// The enumerators serve as indices into kWordColors, kTileColors and kOwnWord, so all four must
// keep one order. Yellow is 3, and entry 3 of kOwnWord is "kuning".
enum ColorName { Red, Black, Purple, Yellow, Green, Blue };

// The word's colour and the tile's colour of each colour name.
constexpr std::array<base::Color, 6> kWordColors{{{115, 0, 0, 225},
                                                  {50, 50, 50, 225},
                                                  {125, 0, 125, 225},
                                                  {135, 135, 0, 225},
                                                  {0, 125, 0, 225},
                                                  {0, 0, 125, 225}}};
constexpr std::array<base::Color, 6> kTileColors{{{255, 0, 0, 130},
                                                  {60, 60, 60, 130},
                                                  {255, 0, 230, 130},
                                                  {255, 255, 0, 130},
                                                  {0, 255, 0, 130},
                                                  {0, 0, 255, 130}}};
constexpr std::array<const char*, 6> kOwnWord{"merah", "hitam", "ungu", "kuning", "hijau", "biru"};

// Entry b of `colors` and of `words` describes the same button b. In stage 1 the word asked for is
// "biru", which is words[3], so `right` is 3; Blue is colors[1], so `byTile` is 1.
struct Stage {
    std::array<ColorName, 6> colors;
    std::array<const char*, 6> words;
    int right;  ///< the button whose word is asked for
    int byTile; ///< the button whose tile has the colour of that word: the tempting one
};

// clang-format off
constexpr std::array<Stage, 4> kStages{{
    {{Red, Black, Purple, Yellow, Green, Blue},
     {"merah", "hitam", "ungu", "kuning", "hijau", "biru"}, 0, 0},
    {{Purple, Blue, Red, Green, Yellow, Black},
     {"hijau", "ungu", "kuning", "biru", "hitam", "merah"}, 3, 1},
    {{Yellow, Green, Black, Blue, Purple, Red},
     {"hitam", "kuning", "biru", "ungu", "merah", "hijau"}, 5, 1},
    {{Green, Purple, Blue, Red, Yellow, Black},
     {"ungu", "hijau", "kuning", "hitam", "biru", "merah"}, 2, 4},
}};
// clang-format on

class WarnaUrutanBelakang : public TapLevelTest {
  protected:
    // The own-colour count is taken from the table, not from the screen, but it holds for the
    // screen too because the text and both colours of each button are compared with the same table
    // first. Stage 0 must give 6 matches, the later stages none.
    void ExpectShown(int stage) {
        const Stage& s = kStages[static_cast<std::size_t>(stage)];
        int ownColour = 0;
        for (int b = 0; b < 6; ++b) {
            const ColorName c = s.colors[static_cast<std::size_t>(b)];
            EXPECT_EQ(h.TextOf(Word(b)), s.words[static_cast<std::size_t>(b)])
                << "stage " << stage << ", button " << b;
            EXPECT_EQ(h.ColorOf(Word(b)), kWordColors[c]) << "stage " << stage << ", button " << b;
            EXPECT_EQ(h.ColorOf(Tile(b)), kTileColors[c]) << "stage " << stage << ", button " << b;
            ownColour += std::string(kOwnWord[c]) == s.words[static_cast<std::size_t>(b)] ? 1 : 0;
        }
        EXPECT_EQ(ownColour, stage == 0 ? 6 : 0) << "stage " << stage;
    }
    // Presses the right buttons of stages 0 to stage - 1, so that arrangement `stage` is the one
    // left showing: for 2 it presses buttons 0 and 3. A failed tap ends only this helper, and the
    // calling test goes on.
    void PressRightUpTo(int stage) {
        for (int s = 0; s < stage; ++s)
            ASSERT_TRUE(h.Tap(Tile(kStages[static_cast<std::size_t>(s)].right)));
    }
};

TEST_F(WarnaUrutanBelakang, TheFourWordsInOrderWinOnTheFourthPress) {
    StartAt(kLevel);
    for (int stage = 0; stage < 4; ++stage) {
        ExpectShown(stage);
        const Stage& s = kStages[static_cast<std::size_t>(stage)];
        // This checks the table's `right` against the order of the words before the button is
        // pressed. The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_STREQ(
            s.words[static_cast<std::size_t>(s.right)],
            (std::array{"merah", "biru", "hijau", "kuning"}[static_cast<std::size_t>(stage)]));
        ASSERT_TRUE(h.Tap(Tile(s.right)));
    }
    ExpectShown(3); // the last arrangement stays under the result
    EXPECT_EQ(Bubbles(), 4);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

class WarnaUrutanBelakangByColour : public WarnaUrutanBelakang,
                                    public ::testing::WithParamInterface<int> {};

TEST_P(WarnaUrutanBelakangByColour, PressingTheTileOfTheColourCostsALifeAndTheAttempt) {
    const int stage = GetParam();
    StartAt(kLevel);
    PressRightUpTo(stage);
    // The presses that led here made tap sounds of their own; with them still counted, Bubbles()
    // would be above 1.
    h.ClearSounds();
    ASSERT_TRUE(h.Tap(Tile(kStages[static_cast<std::size_t>(stage)].byTile)));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(manager().health, 2);
    ExpectShown(0);

    // the words must be pressed from "merah" again
    ASSERT_TRUE(h.Tap(Tile(kStages[static_cast<std::size_t>(stage)].right)));
    // The right buttons of stages 1 to 3 are 3, 5 and 2, and stage 0 wants button 0, so the second
    // press is wrong in each row.
    EXPECT_EQ(manager().health, 1) << "that stage's answer is wrong at the start";
}

// Stage 0 is left out because its words stand in their own colours: `byTile` equals `right` there,
// and a press by colour is correct.
INSTANTIATE_TEST_SUITE_P(Stages, WarnaUrutanBelakangByColour, ::testing::Values(1, 2, 3));

// In English the same tiles carry the English colour words, pressed in the English order.
TEST_F(WarnaUrutanBelakang, InEnglishTheEnglishWordsArePressedInTheQuestionsOrder) {
    const std::map<std::string, std::string> english = {
        {"merah", "red"},     {"hitam", "black"}, {"ungu", "purple"},
        {"kuning", "yellow"}, {"hijau", "green"}, {"biru", "blue"},
    };
    Persistence::UseLanguageForRun(Language::English);
    StartAt(kLevel);
    EXPECT_NE(h.TextOf(In(kLevel, "Play/Question")).find("red, blue, green, yellow"),
              std::string::npos);
    for (int stage = 0; stage < 4; ++stage) {
        const Stage& s = kStages[static_cast<std::size_t>(stage)];
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(h.TextOf(Word(b)), english.at(s.words[static_cast<std::size_t>(b)]))
                << "stage " << stage << ", button " << b;
        EXPECT_EQ(h.TextOf(Word(s.right)),
                  (std::array{"red", "blue", "green", "yellow"}[static_cast<std::size_t>(stage)]));
        ASSERT_TRUE(h.Tap(Tile(s.right)));
    }
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
}

TEST_F(WarnaUrutanBelakang, AWrongPressAtTheStartCostsALifeToo) {
    StartAt(kLevel);
    // Button 5 reads "biru" in the first arrangement, the word wanted second, so even a word of
    // the sequence is wrong when pressed too early.
    ASSERT_TRUE(h.Tap(Tile(5)));
    EXPECT_EQ(manager().health, 2);
    ExpectShown(0);
}

TEST_F(WarnaUrutanBelakang, EnteringAgainShowsTheFirstArrangementWithNoProgress) {
    StartAt(kLevel);
    PressRightUpTo(2);
    ExpectShown(2);
    ReenterLevel();
    ExpectShown(0);
    ASSERT_TRUE(h.Tap(Tile(kStages[1].right)));
    EXPECT_EQ(manager().health, 2) << "stage 1's answer is wrong at stage 0";
}

} // namespace
} // namespace levels_test
