// Every built level played from its answers as data (tests/solutions): the intended answer
// shows the success panel and its continue leads to the next level, the tempting wrong answer
// costs one heart, and the level, left and entered again, is solved the same way once more.
// A level that is built but has no scripts fails here, so no level goes without its answer,
// and so does a playable level with no builder. Every level is played in both languages: in
// English by its English scripts where its English answer differs, else by the same ones.

#include "TapLevelFixture.h"
#include "app/InputScript.h"
#include "game/levels/LevelRegistry.h"
#include "support/Languages.h"
#include "support/ScriptPlayer.h"
#include "support/SolutionRows.h"

#include <tuple>

namespace levels_test {
namespace {

/// How a script's play went, watched frame by frame.
struct Played {
    bool sawSuccessPanel = false;
    int fewestHearts = 3;
};

/// A level, and the language it is played in.
using LevelInLanguage = std::tuple<int, Language>;

std::string LevelInLanguageName(const ::testing::TestParamInfo<LevelInLanguage>& row) {
    const auto [level, language] = row.param;
    return LevelTestName({level, row.index}) + harness::LanguageName(language);
}

class LevelAnswers : public TapLevelTest, public ::testing::WithParamInterface<LevelInLanguage> {
  protected:
    int n() const { return std::get<0>(GetParam()); }
    Language language() const { return std::get<1>(GetParam()); }
    std::string Name() const { return std::string(LevelName(n())); }

    void SetUp() override {
        TapLevelTest::SetUp();
        ASSERT_NE(LevelRegistry::Game().Find(LevelName(n())), nullptr)
            << "level " << n() << " \"" << Name() << "\" has no builder";
    }

    /// Reads the level's script and starts the run at the level; a built level without the
    /// script fails.
    std::optional<solutions::Script> Begin(bool wrong) {
        const std::string path = solutions::ScriptPath(n(), wrong);
        auto script = solutions::ReadScript(n(), wrong, language());
        if (!script) {
            ADD_FAILURE() << "level " << n() << " \"" << Name() << "\" is built but has no " << path
                          << ": write its " << (wrong ? "tempting wrong" : "intended")
                          << " answer as an input script (see tests/solutions/README.md)";
            return std::nullopt;
        }
        for (const std::string& phrase : script->expect.unknown)
            ADD_FAILURE() << path << ": \"# expect: " << phrase << "\" is not understood";
        const auto parsed = Wobblewit::App::ParseInputScript(script->text);
        const auto& steps = parsed.steps;
        EXPECT_TRUE(!steps.empty() && steps.back().kind == Wobblewit::App::StepKind::Quit)
            << script->path << " must end with \"quit\", so that the program stops where it ends";
        // A script says its language; one that says none plays in the player's, Indonesian.
        const bool english = script->path == solutions::ScriptPath(n(), wrong, Language::English);
        EXPECT_EQ(parsed.language, english ? "en" : "")
            << script->path
            << (english ? " must begin \"language en\""
                        : " plays in the player's language and names none");
        Persistence::UseLanguageForRun(language());
        StartAt(n());
        return script;
    }

    Played Play(const solutions::Script& script) {
        Played played;
        const auto problems = harness::PlayScript(h, script.text, [&] {
            if (h.scene().name() != "Main") return;
            played.sawSuccessPanel = played.sawSuccessPanel || h.IsActive(kView + "Win");
            played.fewestHearts = std::min(played.fewestHearts, manager().health);
        });
        for (const std::string& problem : problems)
            ADD_FAILURE() << script.path << ": " << problem;
        return played;
    }

    /// The run's end after the intended answer: the next level, or the menu.
    void ExpectSolved(const solutions::Script& solution, const Played& played) {
        if (solution.expect.endsOnMenu) {
            EXPECT_EQ(h.scene().name(), "Menu") << solution.path << " should end on the menu";
            return;
        }
        ASSERT_EQ(h.scene().name(), "Main") << solution.path << " left the game scene";
        EXPECT_EQ(current(), n() + 1) << solution.path << " did not reach the next level";
        EXPECT_TRUE(h.IsActive(LevelPath(n() + 1)));
        EXPECT_FALSE(h.IsActive(LevelPath(n())));
        EXPECT_EQ(played.fewestHearts, 3) << "the intended answer cost a heart";
        EXPECT_EQ(played.sawSuccessPanel, !solution.expect.noSuccessPanel)
            << (played.sawSuccessPanel
                    ? "the success panel showed, though the script expects none"
                    : "no success panel showed: a level that moves on by itself says "
                      "\"# expect: no success panel\"");
        EXPECT_FALSE(h.IsActive(kView + "Win")) << "the script left the success panel up";
    }

    /// Back to the level the ways play comes back: while the game screen is up, the manager
    /// switches the level on again, as a retry does in a run that keeps its level; from the
    /// menu, or from the ending that puts the game screen away, the game scene starts anew.
    void ComeBack() {
        if (h.scene().name() != "Main" || !h.IsActive("Canvas/UIView")) {
            StartAt(n());
            return;
        }
        manager().currentLevel.SetValue(n());
        ReenterLevel();
    }
};

TEST_P(LevelAnswers, TheAnswerShowsTheSuccessPanelAndContinueLeadsToTheNextLevel) {
    const auto solution = Begin(false);
    if (!solution) return;
    ExpectSolved(*solution, Play(*solution));
}

TEST_P(LevelAnswers, TheTemptingWrongAnswerCostsOneHeart) {
    const auto wrong = Begin(true);
    if (!wrong) return;
    Play(*wrong);
    EXPECT_EQ(h.CountSound("true"), 0) << wrong->path << " won the level";
    const solutions::Expectations& expect = wrong->expect;
    if (expect.endsOnMenu) {
        EXPECT_EQ(h.scene().name(), "Menu") << wrong->path << " should end on the menu";
        return;
    }
    ASSERT_EQ(h.scene().name(), "Main") << wrong->path << " left the game scene";
    if (expect.restartsChapter) {
        EXPECT_EQ(current(), FirstLevelOf(ChapterOf(n())));
        EXPECT_EQ(manager().health, 3);
        return;
    }
    EXPECT_EQ(current(), n()) << "a wrong answer does not move on";
    EXPECT_TRUE(h.IsActive(LevelPath(n())));
    EXPECT_EQ(manager().health, expect.noHeartLost ? 3 : 2)
        << (expect.noHeartLost ? "the script expects no heart lost"
                               : "a wrong answer costs one heart; a level that lets it pass "
                                 "says \"# expect: no heart lost\"");
}

TEST_P(LevelAnswers, LeftAndEnteredAgainTheLevelIsSolvedTheSameWay) {
    const auto solution = Begin(false);
    if (!solution) return;
    Play(*solution);
    // A while on the next level, for anything the first play left waiting to fire.
    h.Seconds(3);
    ComeBack();
    ASSERT_EQ(current(), n());
    ASSERT_TRUE(h.IsActive(LevelPath(n())));
    SCOPED_TRACE("played a second time");
    ExpectSolved(*solution, Play(*solution));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAnswers,
                         ::testing::Combine(::testing::Range(1, kPlayableLevelCount + 1),
                                            harness::BothLanguages()),
                         LevelInLanguageName);

} // namespace
} // namespace levels_test
