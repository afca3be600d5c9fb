// A first play of chapter 1 from level 1, each level won by its intended answer from
// tests/solutions and left through the success panel's continue button, as far as the levels
// are built.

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
                              << "\", which is built now: write its answer to "
                              << solutions::ScriptPath(n, false);
        ASSERT_FALSE(solution->expect.endsOnMenu) << "a level of chapter 1 ends on the menu";
        for (const std::string& problem : harness::PlayScript(h, solution->text))
            ADD_FAILURE() << solution->path << ": " << problem;
    }
};

TEST_F(ChapterOneWalk, WinsEveryBuiltLevelInTurnFromLevelOne) {
    StartAt(0);
    ASSERT_EQ(current(), 1);
    int n = 1;
    for (; n <= 20 && LevelRegistry::Game().Find(LevelName(n)); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(current(), n);
        ASSERT_TRUE(h.IsActive(LevelPath(n)));
        WinAndMoveOn(n);
        ASSERT_EQ(manager().health, 3) << "no answer of the walk may cost a life";
    }

    EXPECT_GT(n, 3) << "levels 1 to 3 are built and the walk passes them";
    EXPECT_EQ(current(), n) << "the walk stops on the first level not built yet";
    EXPECT_TRUE(h.IsActive(LevelPath(n)));
    EXPECT_FALSE(h.IsActive(LevelPath(n - 1)));
    EXPECT_FALSE(h.IsActive(kView + "Win"));
    EXPECT_FALSE(h.IsActive(kView + "WinDelay"));
    EXPECT_EQ(Persistence::bantuan.Value(), 3) << "no hint was used";
    EXPECT_EQ(Persistence::babOpened.Value(), n > 20 ? 2 : 1);
}

} // namespace
} // namespace levels_test
