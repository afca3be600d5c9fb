// Short storms over every level in the suite, three of them so that they run side by side;
// the long one is the program wobblewit_storm (see the README). WOBBLEWIT_STORM_SEED picks
// other storms than the usual ones.

#include "StormDriver.h"
#include "game/progression/LevelCatalogue.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int kEventsPerLevel = 17;

class Storm : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    std::uint32_t Seed() const {
        const char* asked = std::getenv("WOBBLEWIT_STORM_SEED");
        return GetParam() +
               (asked ? static_cast<std::uint32_t>(std::strtoul(asked, nullptr, 10)) : 0);
    }
};

TEST_P(Storm, AThousandCarelessEventsOverEveryLevelBreakNoRule) {
    storm::StormSettings settings;
    settings.seed = Seed();
    settings.eventsPerLevel = kEventsPerLevel;
    const long events = kEventsPerLevel * Wobblewit::kPlayableLevelCount;
    std::printf("storm seed %u, %ld events\n", settings.seed, events);
    storm::StormDriver driver(settings);
    EXPECT_TRUE(driver.Run(events)) << driver.failure();
    EXPECT_EQ(driver.levelsVisited(), Wobblewit::kPlayableLevelCount);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, ::testing::Values(18u, 1018u, 2018u),
                         [](const auto& row) { return "Seed" + std::to_string(row.param); });

} // namespace
