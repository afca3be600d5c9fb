// A first play of chapter 1 from level 1, each level won by its intended answer from
// tests/solutions and left through the success panel's continue button, on to chapter 2.

#include "TapLevelFixture.h"
#include "game/levels/LevelRegistry.h"
#include "support/ScriptPlayer.h"
#include "support/SolutionRows.h"

namespace levels_test {
namespace {

class ChapterOneWalk : public TapLevelTest {
  protected:
    /// Plays the intended answer of level n, which leads on to level n + 1.
    void WinAndMoveOn(int n) {
        const auto solution = solutions::ReadScript(n, false);
        ASSERT_TRUE(solution) << "the walk reached level " << n << " \"" << LevelName(n)
                              << "\": write its answer to " << solutions::ScriptPath(n, false);
        ASSERT_FALSE(solution->expect.endsOnMenu) << "a level of chapter 1 ends on the menu";
        for (const std::string& problem : harness::PlayScript(h, solution->text))
            ADD_FAILURE() << solution->path << ": " << problem;
    }
};

TEST_F(ChapterOneWalk, WinsEveryLevelInTurnFromLevelOne) {
    StartAt(0);
    ASSERT_EQ(current(), 1);
    int n = 1;
    for (; n <= kLevelsPerChapter; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_NE(LevelRegistry::Game().Find(LevelName(n)), nullptr) << "no builder";
        ASSERT_EQ(current(), n);
        ASSERT_TRUE(h.IsActive(LevelPath(n)));
        WinAndMoveOn(n);
        ASSERT_EQ(manager().health, 3) << "no answer of the walk may cost a life";
    }

    EXPECT_EQ(current(), FirstLevelOf(2)) << "the walk ends on the first level of chapter 2";
    EXPECT_TRUE(h.IsActive(LevelPath(n)));
    EXPECT_FALSE(h.IsActive(LevelPath(n - 1)));
    EXPECT_FALSE(h.IsActive(kView + "Win"));
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    EXPECT_EQ(Persistence::bantuan.Value(), 3) << "no hint was used";
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
}

} // namespace
} // namespace levels_test
