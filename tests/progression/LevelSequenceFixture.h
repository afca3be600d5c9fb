#pragma once

#include "ProgressionTestKit.h"

#include <vector>

namespace progression_test {

/// The game scene without its game screen, played with probe levels.
class LevelSequence : public FreshRun {
  protected:
    /// Builds the scene and runs its first frame, in which the manager starts the run.
    void StartScene(bool withPresenterFlags = false) {
        h.Build([this, withPresenterFlags](engine::Scene& scene) {
            BuildMainScene(scene, levels, MainSceneContent::ProgressionOnly);
            if (withPresenterFlags) AddPresenterFlags(scene);
        });
        h.Frames(1);
    }
    /// Starts the run at a level through `--level`, which also picks its chapter.
    void StartAt(int level, bool withPresenterFlags = false) {
        LaunchSettings::startLevel = level;
        StartScene(withPresenterFlags);
    }

    LevelManager& manager() { return *LevelManager::Instance(); }
    int current() { return manager().currentLevel.Value(); }
    ProbeLevel& probe(int n) { return *h.Get(LevelPath(n)).GetComponent<ProbeLevel>(); }

    std::vector<int> ActiveLevels() {
        std::vector<int> active;
        for (int n = 1; n <= kPlayableLevelCount; ++n)
            if (h.IsActive(LevelPath(n))) active.push_back(n);
        return active;
    }

    harness::GameHarness h;
    LevelRegistry levels = ProbeRegistry();
};

} // namespace progression_test
