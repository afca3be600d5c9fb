#pragma once

// Shared pieces of the level-sequence tests: a probe level for every catalogue entry, the
// game scene built from them, and a fixture that puts the class-wide values back.

#include "game/content/LaunchSettings.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/LevelRegistry.h"
#include "game/progression/Level.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/scenes/MainScene.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace progression_test {

using namespace Wobblewit;

/// A level that only counts its set-ups and lets the test report its outcome.
class ProbeLevel : public Level {
  public:
    int setups = 0;
    void WinNow(bool delay, bool skip) { Win(delay, skip); }
    void LoseNow() { Lose(); }

  protected:
    void OnEnable() override { ++setups; }
};

/// Probe levels for entries 1 to 61, except the numbers left out.
inline LevelRegistry ProbeRegistry(const std::set<int>& leftOut = {}) {
    LevelRegistry registry;
    for (int n = 1; n <= kPlayableLevelCount; ++n)
        if (!leftOut.count(n))
            registry.Add(std::string(LevelName(n)),
                         [](engine::GameObject& level) { level.AddComponent<ProbeLevel>(); });
    return registry;
}

/// The presenter's two flags without its view: switched off, so that it never wires a
/// screen the test does not have, but found by the managers.
inline void AddPresenterFlags(engine::Scene& scene) {
    scene.CreateRoot("GameScreen").AddComponent<UIPresenters>().SetEnabled(false);
}

/// A fresh run of the app: class-wide values at their defaults, no `--level`.
using harness::LevelPath;

using FreshRun = harness::FreshLaunchTest;

/// An empty folder of its own, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "wobblewit-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace progression_test
