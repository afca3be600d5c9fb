/*
 * Checks the static services for random numbers, links, quitting, logging and scene loading. Each
 * test creates a GameHarness first, which gives the random numbers a fixed start and records what
 * reaches the platform, so the tests can read it back.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <map>

using namespace engine;
using harness::GameHarness;

namespace {

TEST(Services, RandomRangeNeverReachesItsUpperBound) {
    GameHarness h;
    std::map<int, int> counts;
    for (int i = 0; i < 7000; ++i)
        ++counts[Random::Range(0, 7)];
    // Seven different values with 0 lowest and 6 highest: each number in the range turns up and 7
    // does not.
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 6);
    for (const auto& [value, n] : counts)
        EXPECT_GT(n, 800) << value; // about 1000 each
    EXPECT_EQ(Random::Range(4, 5), 4);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(3, 1), 3);
}

TEST(Services, RandomIsTheSameForTheSameSeed) {
    std::vector<int> first, second;
    {
        GameHarness h;
        for (int i = 0; i < 20; ++i)
            first.push_back(Random::Range(0, 1000));
    }
    {
        // A new harness starts the random numbers over, so these twenty repeat the first twenty.
        GameHarness h;
        for (int i = 0; i < 20; ++i)
            second.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(Services, LinksQuitAndLogReachThePlatform) {
    GameHarness h;
    Application::OpenURL("https://example.org/game");
    Debug::Log("11111");
    EXPECT_FALSE(h.engine().quitRequested());
    // Sets a flag on both the platform and the engine; the harness can still be asked afterwards.
    Application::Quit();
    EXPECT_EQ(h.Links(), (std::vector<std::string>{"https://example.org/game"}));
    EXPECT_TRUE(h.LogContains("11111"));
    EXPECT_TRUE(h.platform().system.quit);
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(Services, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
    GameHarness h;
    h.Build([](Scene& s) { s.CreateRoot("Keep"); });
    SceneManager::LoadScene("NoSuchScene");
    h.Frames(1);
    EXPECT_TRUE(h.IsActive("Keep"));
    // One line for the failed load, and nothing else went wrong.
    EXPECT_EQ(h.Log().size(), 1u);
}

} // namespace
