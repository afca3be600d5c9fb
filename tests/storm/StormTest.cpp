// A short storm over every level in the suite; the long one is the program wobblewit_storm
// (see the README). WOBBLEWIT_STORM_SEED picks another storm than the usual one.

#include "StormDriver.h"
#include "game/progression/LevelCatalogue.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

std::uint32_t Seed(std::uint32_t usual) {
    const char* asked = std::getenv("WOBBLEWIT_STORM_SEED");
    return asked ? static_cast<std::uint32_t>(std::strtoul(asked, nullptr, 10)) : usual;
}

TEST(Storm, ThousandsOfCarelessEventsOverEveryLevelBreakNoRule) {
    storm::StormSettings settings;
    settings.seed = Seed(18);
    settings.eventsPerLevel = 50;
    const long events = 50L * Wobblewit::kPlayableLevelCount;
    std::printf("storm seed %u, %ld events\n", settings.seed, events);
    storm::StormDriver driver(settings);
    EXPECT_TRUE(driver.Run(events)) << driver.failure();
    EXPECT_EQ(driver.levelsVisited(), Wobblewit::kPlayableLevelCount);
}

} // namespace
