#pragma once

// The real game scene, started at one level, played through taps as a player would, with
// the game screen around it.

#include "engine/GameObject.h"
#include "game/content/LaunchSettings.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace levels_test {

using namespace Wobblewit;

inline const std::string kView = "Canvas/UIView/";
using harness::LevelPath;

/// The name of a test of one level, "Level07", so that the tests list in the levels' order.
inline std::string LevelTestName(const ::testing::TestParamInfo<int>& row) {
    std::string name = std::to_string(row.param);
    return "Level" + std::string(name.size() < 2 ? 1 : 0, '0') + name;
}

/// A path inside the level object of level `n`.
inline std::string In(int n, const std::string& path) {
    return LevelPath(n) + "/" + path;
}

class TapLevelTest : public harness::FreshLaunchTest {
  protected:
    /// Loads the game scene with its run starting at `level` and runs its first frame.
    void StartAt(int level) {
        LaunchSettings::startLevel = level;
        h.Load("Main");
        h.Frames(1);
        h.ClearSounds();
    }

    /// Taps the screen where the object lies, whatever takes the tap there.
    void TapOver(const std::string& path) { h.TapScreen(h.ScreenCenterOf(h.Get(path))); }

    LevelManager& manager() { return *LevelManager::Instance(); }
    int current() { return manager().currentLevel.Value(); }

    int Bubbles() const { return h.CountSoundsStartingWith("bubble"); }

    /// Waits out the success sequence: true when the success panel shows.
    bool SuccessPanelShows() {
        return h.Until([this] { return h.IsActive(kView + "Win"); }, 1.5);
    }

    /// Leaves the level and enters it again within the scene, as a restart of the run does
    /// when the run keeps its level.
    void ReenterLevel() {
        Persistence::isTesting = true;
        manager().Restart();
        Persistence::isTesting = false;
        h.Frames(1);
    }

    harness::GameHarness h;
};

} // namespace levels_test
