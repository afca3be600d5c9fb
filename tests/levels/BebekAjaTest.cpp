// "Bebek Aja" (30): the duck's real name typed on the letter keyboard, played as a player
// would.

#include "TapLevelFixture.h"

#include <string>
#include <vector>

namespace levels_test {
namespace {

// Types words on the level's own keyboard, one real tap per key, and reads the slots back as a
// list of strings to compare with the expected word. The number of slots follows the language,
// five in Indonesian and four in English, so the English case picks its language before entering
// the level. Sound counts show how many keys were heard and whether the word won.
constexpr int kBebekAja = 30;
const std::string kAja = In(kBebekAja, "Play/Aja");

class BebekAja : public TapLevelTest {
  protected:
    // The key is the name of an object under Keyboard. A failed ASSERT leaves just this helper, so
    // the test itself goes on with the failure recorded.
    void Press(const std::string& key) {
        ASSERT_TRUE(h.Tap(In(kBebekAja, "Play/Keyboard/" + key))) << key;
    }
    // Words are given in lower case because they must match the key names, although the slots show
    // capitals.
    void TypeWord(const std::string& word) {
        for (char letter : word)
            Press(std::string(1, letter));
    }
    /// The letter slots there are, left to right.
    std::vector<std::string> Slots() {
        std::vector<std::string> shown;
        // Counts up from Huruf1 until no such object is found, so the length of the list is itself
        // checked: a sixth slot would break a comparison with five letters. A gap in the numbering
        // would end the list early.
        for (int i = 1; h.Find(In(kBebekAja, "Play/Huruf" + std::to_string(i))); ++i)
            shown.push_back(h.TextOf(In(kBebekAja, "Play/Huruf" + std::to_string(i) + "/Text")));
        return shown;
    }
};

using Letters = std::vector<std::string>;

TEST_F(BebekAja, TheSlotsShowTheLettersTypedInUpperCase) {
    StartAt(kBebekAja);
    EXPECT_EQ(Slots(), (Letters{"_", "_", "_", "_", "_"}));
    EXPECT_FALSE(h.IsActive(kAja));
    TypeWord("beb");
    EXPECT_EQ(Slots(), (Letters{"B", "E", "B", "_", "_"}));
    Press("backspace");
    EXPECT_EQ(Slots(), (Letters{"B", "E", "_", "_", "_"}));
    // Three letters and one backspace make four, as deleting sounds too.
    EXPECT_EQ(Bubbles(), 4);
}

TEST_F(BebekAja, TheDucksRealNameShowsAjaAndWins) {
    StartAt(kBebekAja);
    TypeWord("bebek");
    EXPECT_EQ(Slots(), (Letters{"B", "E", "B", "E", "K"}));
    EXPECT_TRUE(h.IsActive(kAja));
    EXPECT_EQ(Bubbles(), 5);
    EXPECT_EQ(h.CountSound("true"), 1);
    ASSERT_TRUE(SuccessPanelShows());
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), kBebekAja + 1);
}

TEST_F(BebekAja, TheNameItClaimsCostsNothingAndASixthLetterIsIgnored) {
    StartAt(kBebekAja);
    TypeWord("angsa");
    TypeWord("k");
    EXPECT_EQ(Slots(), (Letters{"A", "N", "G", "S", "A"}));
    EXPECT_EQ(Bubbles(), 6) << "the ignored letter still sounds";
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(h.CountSound("false"), 0);
    EXPECT_FALSE(h.IsActive(kAja));

    // deleted letter by letter, the right name still wins
    for (int i = 0; i < 6; ++i)
        Press("backspace");
    // Six presses for five letters: the last one meets empty slots and must change nothing.
    EXPECT_EQ(Slots(), (Letters{"_", "_", "_", "_", "_"}));
    TypeWord("bebek");
    EXPECT_EQ(h.CountSound("true"), 1);
}

TEST_F(BebekAja, EnteringAgainClearsTheSlotsAndHidesAja) {
    StartAt(kBebekAja);
    TypeWord("beb");
    ReenterLevel();
    EXPECT_EQ(Slots(), (Letters{"_", "_", "_", "_", "_"}));
    // Leaves just this visit's sounds. If the keys were handled twice, "be" would fill the slots
    // with B, B, E, E and sound four times.
    h.ClearSounds();
    TypeWord("be");
    EXPECT_EQ(Slots(), (Letters{"B", "E", "_", "_", "_"})) << "each key reaches the level once";
    EXPECT_EQ(Bubbles(), 2);

    // Completes the "be" already typed to "bebek", so Aja is showing when the level is entered
    // again.
    TypeWord("bek");
    ASSERT_TRUE(h.IsActive(kAja));
    ReenterLevel();
    EXPECT_FALSE(h.IsActive(kAja));
    EXPECT_EQ(Slots(), (Letters{"_", "_", "_", "_", "_"}));
}

// In English the duck is a "duck": four slots, as many as the "swan" it claims to be.
TEST_F(BebekAja, InEnglishItIsJustADuck) {
    Persistence::UseLanguageForRun(Language::English);
    StartAt(kBebekAja);
    EXPECT_EQ(Slots(), (Letters{"_", "_", "_", "_"}));
    TypeWord("swan");
    TypeWord("s");
    EXPECT_EQ(Slots(), (Letters{"S", "W", "A", "N"})) << "a fifth letter is ignored";
    EXPECT_EQ(manager().health, 3);
    EXPECT_EQ(h.CountSound("false"), 0);
    EXPECT_FALSE(h.IsActive(kAja));

    for (int i = 0; i < 4; ++i)
        Press("backspace");
    // The first four letters of "bebek" fill all four slots, so this also shows that a full row is
    // not enough to win.
    TypeWord("bebe");
    EXPECT_EQ(h.CountSound("true"), 0) << "the Indonesian name does not fit, let alone win";
    for (int i = 0; i < 4; ++i)
        Press("backspace");
    TypeWord("duck");
    EXPECT_EQ(Slots(), (Letters{"D", "U", "C", "K"}));
    EXPECT_TRUE(h.IsActive(kAja));
    EXPECT_EQ(h.CountSound("true"), 1);
    ASSERT_TRUE(SuccessPanelShows());
}

TEST_F(BebekAja, InIndonesianTheEnglishNameIsJustFourLetters) {
    StartAt(kBebekAja);
    TypeWord("duck");
    EXPECT_EQ(Slots(), (Letters{"D", "U", "C", "K", "_"}));
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_FALSE(h.IsActive(kAja));
}

} // namespace
} // namespace levels_test
