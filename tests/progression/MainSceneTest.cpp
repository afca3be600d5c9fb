/*
 * Checks the numbering of the level catalogue, then loads the game scene by its name and checks
 * that it holds the managers and one object per playable level in catalogue order. The launch
 * level is set before the load, because the first frame starts the run from it.
 */
#include "ProgressionTestKit.h"
#include "game/audio/AudioManager.h"
#include "game/progression/WaitManager.h"

#include <set>

namespace progression_test {
namespace {

TEST(LevelCatalogue, HoldsEightyOneDistinctNamesWithTheKeyLevelsInPlace) {
    // A set drops duplicates, so a size of 81 needs 81 different names.
    std::set<std::string_view> names(kLevelCatalogue.begin(), kLevelCatalogue.end());
    EXPECT_EQ(names.size(), 81u);
    EXPECT_EQ(LevelNumberOf("Pencet Sembarang"), 1);
    EXPECT_EQ(LevelNumberOf("Tulis Passwordnya"), 21);
    EXPECT_EQ(LevelNumberOf("Stop Mobil"), 26);
    EXPECT_EQ(LevelNumberOf("Pencet Back"), 29);
    EXPECT_EQ(LevelNumberOf("Soal Cerita Amir"), 41);
    EXPECT_EQ(LevelNumberOf("Penjumlahan Baris"), 60);
    EXPECT_EQ(LevelNumberOf("Tamat"), 61);
    EXPECT_EQ(LevelName(81), "Cowok Pemaku");
    // Numbers start at 1, which leaves 0 to mean "no such level" in both directions.
    EXPECT_EQ(LevelName(0), "");
    EXPECT_EQ(LevelNumberOf("Tidak Ada"), 0);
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
    ASSERT_EQ(levels.childCount(), kPlayableLevelCount);
    int active = 0;
    for (int n = 1; n <= kPlayableLevelCount; ++n) {
        // Children count from 0, so level n is child n - 1.
        EXPECT_EQ(levels.GetChild(n - 1)->name(), LevelName(n));
        // Adds 1 for each object switched on; the sum must be exactly 1.
        active += levels.GetChild(n - 1)->activeSelf();
    }
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(h.IsActive(LevelPath(expected)));
    EXPECT_EQ(LevelManager::Instance()->currentLevel.Value(), expected);
    EXPECT_EQ(h.platform().storage.values[Persistence::bantuanKey], 3);
}

// A launch level of 0 means none was asked for, and the run starts at level 1.
INSTANTIATE_TEST_SUITE_P(Launches, GameScene, ::testing::Values(std::pair{0, 1}, std::pair{45, 45}),
                         [](const auto& row) {
                             return "LaunchLevel" + std::to_string(row.param.first);
                         });

} // namespace
} // namespace progression_test
