// Every level of the catalogue, entered from a fresh launch and given a storm of careless
// input of its own: the storm of tests/storm, with all its events (taps anywhere and on its
// buttons, drags of its items, pinches, the back key, a tilted, turned and shaken phone,
// typing of every kind, its answer right and wrong, pauses, hints and adverts) and every rule
// it checks after each of them. Whatever takes the storm away from the level, it comes back.

#include "game/progression/LevelCatalogue.h"
#include "storm/StormDriver.h"

#include <gtest/gtest.h>

namespace levels_test {
namespace {

constexpr long kEvents = 40;
/// The storm comes back to the level this often, should it have been taken away.
constexpr int kEventsBackOnTheLevel = 20;

class EveryLevelStorm : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelStorm, CarelessInputOnTheLevelBreaksNoRule) {
    const int level = GetParam();
    storm::StormSettings settings;
    settings.seed = static_cast<std::uint32_t>(level);
    settings.onlyLevel = level;
    settings.eventsPerLevel = kEventsBackOnTheLevel;
    storm::StormDriver driver(settings);
    EXPECT_TRUE(driver.Run(kEvents)) << driver.failure();
    EXPECT_TRUE(driver.visited(level)) << "the storm never played level " << level;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevelStorm,
                         ::testing::Range(1, Wobblewit::kPlayableLevelCount + 1));

} // namespace
} // namespace levels_test
