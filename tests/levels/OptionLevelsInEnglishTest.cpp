// "Berapa E" (3) and "D Dengan A" (27) played in English: the English question of "Berapa E"
// holds ten letters e as well, the capital E it asks about among them, so 10 stays the
// answer; the rule card of "D Dengan A" reads "d = a" in English too, and its "a" wins.

#include "TapLevelFixture.h"
#include "game/levels/choice/LevelBerapaE.h"

#include <cctype>
#include <string>

namespace levels_test {
namespace {

std::string Option(int level, int k) {
    return In(level, "Play/Option" + std::to_string(k));
}

constexpr int kBerapaE = 3;
constexpr int kDDenganA = 27;

class OptionLevelsInEnglish : public TapLevelTest {
  protected:
    void SetUp() override {
        TapLevelTest::SetUp();
        Persistence::UseLanguageForRun(Language::English);
    }

    /// The question of "Berapa E" as the player reads it, its lines one after another.
    std::string BerapaEQuestion() {
        std::string question;
        for (int line = 1; h.Find(In(kBerapaE, "Play/Baris" + std::to_string(line))); ++line) {
            const std::string path = In(kBerapaE, "Play/Baris" + std::to_string(line));
            for (const auto& word : h.Get(path).children())
                question += h.TextOf(path + "/" + word->name()) + " ";
        }
        return question;
    }
};

TEST_F(OptionLevelsInEnglish, TheEnglishQuestionHoldsTenLettersEAndTheLevelMarksThemAll) {
    StartAt(kBerapaE);
    const std::string question = BerapaEQuestion();
    EXPECT_NE(question.find("how many letter E's"), std::string::npos) << question;
    int letters = 0, capitals = 0;
    for (char c : question) {
        letters += std::tolower(static_cast<unsigned char>(c)) == 'e' ? 1 : 0;
        capitals += c == 'E' ? 1 : 0;
    }
    EXPECT_EQ(letters, 10) << question;
    EXPECT_EQ(capitals, 1) << "the hasty reader's nine leave out the E asked about";
    auto& level = *h.Get(LevelPath(kBerapaE)).GetComponent<LevelBerapaE>();
    EXPECT_EQ(level.hurufE.size(), 10u) << "a mark for every letter of the English question";
    EXPECT_EQ(h.TextOf(Option(kBerapaE, 4) + "/Text"), "10");
    EXPECT_EQ(LevelRowOf(kBerapaE).texts.hint.en, "there are 10");

    ASSERT_TRUE(h.Tap(Option(kBerapaE, 4)));
    EXPECT_TRUE(h.Until([this] { return h.IsActive(kView + "Win"); }, 8));
    EXPECT_EQ(manager().health, 3);
}

TEST_F(OptionLevelsInEnglish, TheRuleCardsLetterAWinsAndALookalikeOfDCostsALife) {
    StartAt(kDDenganA);
    EXPECT_EQ(h.TextOf(In(kDDenganA, "Play/Question")), "press the letter\nthat equals d!");
    EXPECT_EQ(h.TextOf(In(kDDenganA, "Play/Aturan/Rumus/A")), "a");
    ASSERT_TRUE(h.Tap(Option(kDDenganA, 1)));
    EXPECT_EQ(manager().health, 2);
    ASSERT_TRUE(h.Tap(In(kDDenganA, "Play/Aturan/Rumus/A")));
    EXPECT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 2);
}

} // namespace
} // namespace levels_test
