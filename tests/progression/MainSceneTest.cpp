/*
 * Checks the level catalogue on its own first, then loads the real "Main" scene and compares its
 * level objects with that catalogue. The scene test runs once per pair of launch level and
 * expected level. The launch level has to be set before the scene loads, because the run starts
 * within the first frame.
 */
#include "ProgressionTestKit.h"
#include "game/audio/AudioManager.h"
#include "game/progression/WaitManager.h"

#include <set>

namespace progression_test {
namespace {

// Names and numbers map both ways over the whole catalogue, the playable rows first and the
// reserved names after them, and nothing outside it has a name or a number.
TEST(LevelCatalogue, NamesAndNumbersMapBothWaysOverDistinctNames) {
    // A set drops duplicates, so equal sizes mean that no name occurs twice; a repeated name could
    // not map back to both of its numbers.
    std::set<std::string_view> names(kLevelCatalogue.begin(), kLevelCatalogue.end());
    EXPECT_EQ(names.size(), kLevelCatalogue.size());
    EXPECT_EQ(kLevelCount, kPlayableLevelCount + static_cast<int>(kReservedLevelNames.size()));
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_FALSE(LevelName(level).empty()) << level;
        EXPECT_EQ(LevelNumberOf(LevelName(level)), level);
        // Reserved names count from index 0 after the last playable level: with 61 playable
        // levels, level 62 reads index 62 - 61 - 1 = 0.
        if (IsPlayableLevel(level))
            EXPECT_EQ(LevelName(level), LevelRowOf(level).name);
        else
            EXPECT_EQ(LevelName(level), kReservedLevelNames[static_cast<size_t>(level - kPlayableLevelCount - 1)]);
    }
    for (int outside : {0, -1, kLevelCount + 1}) EXPECT_EQ(LevelName(outside), "") << outside;
    // Levels are numbered from 1, which leaves 0 free to mean that no level has this name.
    EXPECT_EQ(LevelNumberOf("Tidak Ada"), 0);
    EXPECT_EQ(LevelNumberOf(""), 0);
}

// Three chapters of twenty, then the ending, which is the last playable level.
TEST(LevelCatalogue, ChaptersAreTwentyLevelsAndTheEndingFollowsThem) {
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const int first = FirstLevelOf(chapter);
        EXPECT_EQ(ChapterOf(first), chapter);
        EXPECT_EQ(ChapterOf(first + kLevelsPerChapter - 1), chapter);
        // Chapter 2 runs from 21 to 21 + 20 - 1 = 40, and level 20 still belongs to chapter 1.
        // Chapter 1 has no level before it to check.
        if (chapter > 1) {
            EXPECT_EQ(ChapterOf(first - 1), chapter - 1);
        }
    }
    // The ending counts as a fourth chapter with a single level: 3 * 20 + 1 = 61.
    EXPECT_EQ(FirstLevelOf(4), kPlayableLevelCount);
    EXPECT_EQ(ChapterOf(kPlayableLevelCount), 4);
    EXPECT_TRUE(LevelRowOf(kPlayableLevelCount).texts.hint.empty()) << "the ending asks nothing";
}

class GameScene : public FreshRun, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GameScene, HoldsTheManagersAndOneObjectPerPlayableLevelAndStartsTheRun) {
    const auto [launchLevel, expected] = GetParam();
    LaunchSettings::startLevel = launchLevel;
    harness::GameHarness h;
    h.Load("Main");
    h.Frames(1);

    EXPECT_NE(h.Get("Managers/Persistence").GetComponent<Persistence>(), nullptr);
    EXPECT_NE(h.Get("Managers/WaitManager").GetComponent<WaitManager>(), nullptr);
    EXPECT_NE(h.Get("Managers/AudioManager").GetComponent<AudioManager>(), nullptr);
    engine::GameObject& levels = h.Get("Canvas/Levels");
    // A wrong count stops the test here, since the loop below dereferences a child for every
    // playable level.
    ASSERT_EQ(levels.childCount(), kPlayableLevelCount);
    int active = 0;
    for (int n = 1; n <= kPlayableLevelCount; ++n) {
        EXPECT_EQ(levels.GetChild(n - 1)->name(), LevelName(n));
        // Each switched-on level adds 1, so a sum of 1 together with the next check means that
        // only the expected level is on.
        active += levels.GetChild(n - 1)->activeSelf();
    }
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(h.IsActive(LevelPath(expected)));
    EXPECT_EQ(LevelManager::Instance()->currentLevel.Value(), expected);
    EXPECT_EQ(h.platform().storage.values[Persistence::bantuanKey], 3);
}

// A launch level of 0 stands for no choice and starts at level 1; 45 starts in the middle of
// chapter 3.
INSTANTIATE_TEST_SUITE_P(Launches, GameScene, ::testing::Values(std::pair{0, 1}, std::pair{45, 45}),
                         [](const auto& row) {
                             return "LaunchLevel" + std::to_string(row.param.first);
                         });

} // namespace
} // namespace progression_test
