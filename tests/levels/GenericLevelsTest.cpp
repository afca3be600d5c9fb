// The seventeen levels without a class of their own, played as a player would: the intended
// answer wins (or the accept button passes the level at once), the tempting wrong answer
// costs a life, and the hint names the answer.

#include "TapLevelFixture.h"
#include "engine/ui/Button.h"
#include "game/content/Links.h"
#include "game/levels/kit/LevelFourOption.h"

#include <optional>

namespace levels_test {
namespace {

struct Puzzle {
    int level;
    /// The label of the winning option; empty for a level passed with its accept button.
    const char* answer;
    /// The label of the tempting wrong option.
    const char* wrong;
    /// A word the hint must say.
    const char* hintSays;
    friend void PrintTo(const Puzzle& p, std::ostream* os) { *os << LevelName(p.level); }
};

const Puzzle kPuzzles[] = {
    {2, "di kaca 🪞", "di sekolah", "ngaca"},
    {6, "5", "2", "5"},
    {11, "2", "3", "2"},
    {12, "6", "10", "6"},
    {13, "", "", "lewatin aja"},
    {14, "14", "13", "14"},
    {23, "", "", "lewatin aja"},
    {37, "hijau", "merah", "hijau"},
    {38, "kuning", "biru", "kuning"},
    {39, "2", "1", "2"},
    {42, "sedih", "3", "sedih"},
    {49, "🐘 gajah", "🐊 buaya", "gajah"},
    {50, "quell dunmere", "brindle", "quell dunmere"},
    {55, "renang aja", "naik perahu", "renang aja"},
    {56, "sama aja", "batu", "sama aja"},
    {58, "handuk", "hair dryer", "handuk"},
    {59, "3", "2", "3"},
};

class GenericLevel : public TapLevelTest, public ::testing::WithParamInterface<Puzzle> {
  protected:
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

TEST_P(GenericLevel, TheIntendedAnswerWins) {
    const Puzzle& p = GetParam();
    StartAt(p.level);
    if (*p.answer == '\0') {
        ASSERT_TRUE(h.Tap(In(p.level, "Play/AcceptButton")));
        EXPECT_EQ(current(), p.level + 1);
        EXPECT_TRUE(h.IsActive(LevelPath(p.level + 1)));
        EXPECT_EQ(Bubbles(), 1);
        EXPECT_EQ(h.CountSound("true"), 0);
        h.Seconds(1);
        EXPECT_FALSE(h.IsActive(kView + "Win")) << "going on shows no success panel";
        return;
    }
    const auto right = OptionLabelled(p.level, p.answer);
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
    const Puzzle& p = GetParam();
    StartAt(p.level);
    if (*p.wrong == '\0') {
        // Nothing but the accept button answers: the question and pictures do nothing.
        TapOver(In(p.level, "Play/Question"));
        TapOver(In(p.level, "Play/Gambar"));
        EXPECT_EQ(manager().health, 3);
        EXPECT_EQ(current(), p.level);
        return;
    }
    const auto wrong = OptionLabelled(p.level, p.wrong);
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
    const Puzzle& p = GetParam();
    StartAt(p.level);
    ASSERT_TRUE(h.Tap(kView + "BottomBar/BantuanButton"));
    EXPECT_NE(h.TextOf(kView + "Bantuan/Panel/Text").find(p.hintSays), std::string::npos)
        << h.TextOf(kView + "Bantuan/Panel/Text");
}

INSTANTIATE_TEST_SUITE_P(Puzzles, GenericLevel, ::testing::ValuesIn(kPuzzles),
                         [](const auto& row) { return "Level" + std::to_string(row.param.level); });

using GenericLevelEdges = GenericLevel;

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
    EXPECT_EQ(Links::secondCreatorName, kPuzzles[12].answer);
    ASSERT_EQ(LevelName(kPuzzles[12].level), "Nama Developer");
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
