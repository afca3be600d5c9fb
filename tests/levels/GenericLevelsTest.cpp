// The seventeen levels without a class of their own, played as a player would in either
// language: the intended answer wins (or the accept button passes the level at once), the
// tempting wrong answer costs a life, and the hint names the answer.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"
#include "game/content/Links.h"
#include "game/levels/kit/LevelFourOption.h"
#include "support/Languages.h"

#include <optional>
#include <tuple>

namespace levels_test {
namespace {

struct Puzzle {
    int level;
    /// The label of the winning option, or of the accept button of a level passed by it.
    Said answer;
    /// The label of the tempting wrong option; empty for a level passed with its accept button.
    Said wrong;
    /// A word the hint must say.
    Said hintSays;
    friend void PrintTo(const Puzzle& p, std::ostream* os) { *os << LevelName(p.level); }
};

const Puzzle kPuzzles[] = {
    {2, {"di kaca 🪞", "in the mirror 🪞"}, {"di sekolah", "at school"}, {"ngaca", "mirror"}},
    {6, {"5", "5"}, {"2", "2"}, {"5", "5"}},
    {11, {"2", "2"}, {"3", "3"}, {"2", "2"}},
    {12, {"6", "6"}, {"10", "10"}, {"6", "6"}},
    {13, {"udah inget", "noted"}, {}, {"lewatin aja", "\"noted\""}},
    {14, {"14", "14"}, {"13", "13"}, {"14", "14"}},
    {23, {"udah hafal", "memorized"}, {}, {"lewatin aja", "\"memorized\""}},
    {37, {"hijau", "green"}, {"merah", "red"}, {"hijau", "green"}},
    {38, {"kuning", "yellow"}, {"biru", "blue"}, {"kuning", "yellow"}},
    {39, {"2", "2"}, {"1", "1"}, {"2", "2"}},
    {42, {"sedih", "sad"}, {"3", "3"}, {"sedih", "sad"}},
    {49, {"🐘 gajah", "🐘 elephant"}, {"🐊 buaya", "🐊 crocodile"}, {"gajah", "elephant"}},
    {50,
     {"quell dunmere", "quell dunmere"},
     {"brindle", "brindle"},
     {"quell dunmere", "quell dunmere"}},
    {55, {"renang aja", "just swim"}, {"naik perahu", "take a boat"}, {"renang aja", "just swim"}},
    {56, {"sama aja", "the same"}, {"batu", "rock"}, {"sama aja", "the same"}},
    {58, {"handuk", "a towel"}, {"hair dryer", "a hair dryer"}, {"handuk", "towel"}},
    {59, {"3", "3"}, {"2", "2"}, {"3", "3"}},
};

/// The levels' own helpers, for the table and for the single cases.
class GenericLevelTest : public TapLevelTest {
  protected:
    /// Starts the run at a level, in a language.
    void StartAt(int level, Language language = Language::Indonesian) {
        Persistence::UseLanguageForRun(language);
        TapLevelTest::StartAt(level);
    }

    /// The option button of the level showing this label.
    std::optional<std::string> OptionLabelled(int n, const std::string& label) {
        for (int k = 1; k <= 6; ++k) {
            const std::string option = In(n, "Play/Option" + std::to_string(k));
            if (h.Find(option) && h.TextOf(option + "/Text") == label) return option;
        }
        ADD_FAILURE() << "level " << n << " shows no option \"" << label << "\"";
        return std::nullopt;
    }
};

/// A puzzle, and the language it is played in.
using PuzzleInLanguage = std::tuple<Puzzle, Language>;

std::string PuzzleInLanguageName(const ::testing::TestParamInfo<PuzzleInLanguage>& row) {
    const Language language = std::get<1>(row.param);
    return "Level" + std::to_string(std::get<0>(row.param).level) + harness::LanguageName(language);
}

class GenericLevel : public GenericLevelTest,
                     public ::testing::WithParamInterface<PuzzleInLanguage> {
  protected:
    const Puzzle& puzzle() const { return std::get<0>(GetParam()); }
    /// The row's text in the language of the run.
    std::string Shown(const Said& said) const {
        return std::string(said.In(std::get<1>(GetParam())));
    }
    void StartAtThePuzzle() { StartAt(puzzle().level, std::get<1>(GetParam())); }
};

TEST_P(GenericLevel, TheIntendedAnswerWins) {
    const Puzzle& p = puzzle();
    StartAtThePuzzle();
    if (p.wrong.empty()) {
        const std::string accept = In(p.level, "Play/AcceptButton");
        EXPECT_EQ(h.TextOf(accept + "/Text"), Shown(p.answer));
        ASSERT_TRUE(h.Tap(accept));
        EXPECT_EQ(current(), p.level + 1);
        EXPECT_TRUE(h.IsActive(LevelPath(p.level + 1)));
        EXPECT_EQ(Bubbles(), 1);
        EXPECT_EQ(h.CountSound("true"), 0);
        h.Seconds(1);
        EXPECT_FALSE(h.IsActive(kView + "Win")) << "going on shows no success panel";
        return;
    }
    const auto right = OptionLabelled(p.level, Shown(p.answer));
    ASSERT_TRUE(right);
    ASSERT_TRUE(h.Tap(*right));
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(h.CountSound("false"), 0);
    ASSERT_TRUE(SuccessPanelShows());
    EXPECT_EQ(manager().health, 3);
    ASSERT_TRUE(h.Tap(kView + "Win/Panel/Lanjut"));
    EXPECT_EQ(current(), p.level + 1);
}

TEST_P(GenericLevel, TheTemptingAnswerCostsALife) {
    const Puzzle& p = puzzle();
    StartAtThePuzzle();
    if (p.wrong.empty()) {
        // Nothing but the accept button answers: the question and pictures do nothing.
        TapOver(In(p.level, "Play/Question"));
        TapOver(In(p.level, "Play/Gambar"));
        EXPECT_EQ(manager().health, 3);
        EXPECT_EQ(current(), p.level);
        return;
    }
    const auto wrong = OptionLabelled(p.level, Shown(p.wrong));
    ASSERT_TRUE(wrong);
    ASSERT_TRUE(h.Tap(*wrong));
    EXPECT_EQ(manager().health, 2);
    EXPECT_EQ(Bubbles(), 1);
    EXPECT_EQ(h.CountSound("false"), 1);
    EXPECT_EQ(h.CountSound("true"), 0);
    EXPECT_EQ(current(), p.level);
    EXPECT_FALSE(h.IsActive(kView + "WinDelay")) << "the level goes on after the loss";
}

TEST_P(GenericLevel, TheHintNamesTheAnswer) {
    const Puzzle& p = puzzle();
    StartAtThePuzzle();
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    EXPECT_NE(h.TextOf(kView + "Bantuan/Panel/Text").find(Shown(p.hintSays)), std::string::npos)
        << h.TextOf(kView + "Bantuan/Panel/Text");
}

INSTANTIATE_TEST_SUITE_P(Puzzles, GenericLevel,
                         ::testing::Combine(::testing::ValuesIn(kPuzzles),
                                            harness::BothLanguages()),
                         PuzzleInLanguageName);

using GenericLevelEdges = GenericLevelTest;

// "Level Berapa" has four options and the third is right: the others cost a life each.
TEST_F(GenericLevelEdges, EveryOptionButTheRightOneCostsALife) {
    StartAt(14);
    for (int option : {4, 1}) {
        ASSERT_TRUE(h.Tap(In(14, "Play/Option" + std::to_string(option))));
        EXPECT_EQ(h.CountSound("true"), 0) << "option " << option;
    }
    EXPECT_EQ(manager().health, 1);
    ASSERT_TRUE(h.Tap(In(14, "Play/Option3")));
    EXPECT_EQ(h.CountSound("true"), 1);
    EXPECT_EQ(manager().health, 1);
}

// The fifth and sixth buttons of a six-option level answer like the first four.
TEST_F(GenericLevelEdges, TheFifthAndSixthOptionsAnswerToo) {
    StartAt(37);
    ASSERT_TRUE(h.Tap(*OptionLabelled(37, "pink")));
    ASSERT_TRUE(h.Tap(*OptionLabelled(37, "gak ada")));
    EXPECT_EQ(manager().health, 1);
    EXPECT_EQ(h.CountSound("false"), 2);
}

// The next level is already on when the accept button's click is still being handled.
TEST_F(GenericLevelEdges, GoingOnSwitchesTheNextLevelOnWithinTheTap) {
    StartAt(13);
    auto* accept = h.Get(In(13, "Play/AcceptButton")).GetComponent<engine::Button>();
    int levelDuringTap = 0;
    auto probe = accept->onClick().Subscribe([&] { levelDuringTap = current(); });
    ASSERT_TRUE(h.Tap(In(13, "Play/AcceptButton")));
    EXPECT_EQ(levelDuringTap, 14);
    EXPECT_FALSE(h.IsActive(LevelPath(13)));
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
}

// The card shows the first creator; the answer is the other name of the credits.
TEST_F(GenericLevelEdges, TheDeveloperAskedForIsTheSecondCreatorOfTheCredits) {
    StartAt(50);
    EXPECT_EQ(h.TextOf(In(50, "Play/Gambar/Satu/Text")), Links::firstCreatorName);
    EXPECT_EQ(Links::secondCreatorName, kPuzzles[12].answer.id);
    EXPECT_EQ(Links::secondCreatorName, kPuzzles[12].answer.en);
    ASSERT_EQ(LevelName(kPuzzles[12].level), "Nama Developer");
}

// A word written in a picture is the word of its option in the player's language, so the
// ranger's colour the player reads is the button that answers it.
TEST_F(GenericLevelEdges, ThePicturesCaptionsSayTheWordsOfTheirOptions) {
    struct Caption {
        int level;
        const char* path; ///< inside the level's pictures
        int option;
    };
    const Caption captions[] = {
        {37, "Ranger/Namamerah", 1},  {37, "Ranger/Namabiru", 2}, {37, "Ranger/Namahijau", 3},
        {37, "Ranger/Namakuning", 4}, {37, "Ranger/Namapink", 5}, {56, "BeratBatu", 1},
        {56, "BeratKapas", 2},
    };
    for (Language language : {Language::Indonesian, Language::English}) {
        for (const Caption& c : captions) {
            SCOPED_TRACE(std::string(CodeOf(language)) + " level " + std::to_string(c.level) + " " +
                         c.path);
            StartAt(c.level, language);
            const std::string word =
                h.TextOf(In(c.level, "Play/Option" + std::to_string(c.option) + "/Text"));
            const std::string caption = h.TextOf(In(c.level, "Play/Gambar/" + std::string(c.path)));
            ASSERT_FALSE(word.empty());
            EXPECT_NE(caption.find(word), std::string::npos) << caption << " / " << word;
        }
    }
}

// A level whose right answer names no wired option says so, and every answer loses.
TEST_F(GenericLevelEdges, ARightAnswerWithoutItsButtonIsLoggedAndEveryAnswerLoses) {
    StartAt(14);
    h.Get(LevelPath(14)).GetComponent<LevelFourOption>()->rightAnswer = 5;
    ReenterLevel();
    EXPECT_TRUE(h.LogContains("LevelFourOption: Canvas/Levels/Level Berapa has no option 5; "
                              "every answer loses"));
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.Tap(In(14, "Play/Option" + std::to_string(k))));
    EXPECT_EQ(manager().health, 0);
    EXPECT_EQ(h.CountSound("true"), 0);
}

} // namespace
} // namespace levels_test
