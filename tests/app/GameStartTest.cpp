// How every program starts the game on the pieces it has (the desktop's, the web page's, the
// benchmarks' headless ones): the first scene by one rule, said in the log.

#include "app/GameStart.h"

#include "app/AlreadyOpenScene.h"
#include "game/progression/LevelManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FreshLaunch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Wobblewit::App::GameStart;
using Wobblewit::App::StartGame;

struct Case {
    const char* name;
    GameStart start;
    const char* scene; ///< the scene that starts
    int level;         ///< the level it plays, in the game scene
    const char* says;  ///< a line of the log
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FirstScene : public harness::FreshLaunchTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FirstScene, StartsByTheOneRule) {
    const Case& c = GetParam();
    platform::headless::HeadlessPlatform platform;
    const auto engine = StartGame(platform.Wire(), c.start);
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(engine->scene()->name(), c.scene);
    engine->RunFrame(1.0 / 60);
    if (c.level > 0) {
        EXPECT_EQ(Wobblewit::LevelManager::Instance()->currentLevel.Value(), c.level);
    }
    const auto& log = platform.system.log;
    EXPECT_NE(std::find(log.begin(), log.end(), c.says), log.end())
        << ::testing::PrintToString(log);
}

INSTANTIATE_TEST_SUITE_P(
    Asked, FirstScene,
    ::testing::Values(Case{"Nothing", {}, "Menu", 0, "scene: started \"Menu\""},
                      Case{"ALevel", {"", 45}, "Main", 45, "scene: started \"Main\""},
                      Case{"ASceneByName",
                           {Wobblewit::App::kAlreadyOpenScene},
                           "SudahDibuka",
                           0,
                           "scene: started \"SudahDibuka\""},
                      Case{"ASceneAndALevel", {"Main", 7}, "Main", 7, "scene: started \"Main\""},
                      Case{"ANameNoSceneHas",
                           {"Nowhere\x1b", 45},
                           "Menu",
                           0,
                           "scene: no scene named \"Nowhere\\x1B\"; starting at the menu"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
