#pragma once

// What must hold after every event of a storm, each check naming what broke ("" when all
// is well).

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/GameHarness.h"

#include <string>
#include <vector>

namespace storm {

/// Every object under the root, inactive ones too.
int CountObjects(const engine::GameObject& root);

/// The unlocked chapter lies in 1..4 and never falls (`highest` is the highest seen so far),
/// the hints lie in 0..3, and the device holds what the game holds.
std::string CheckSavedValues(int& highestBabOpened,
                             const platform::headless::HeadlessStorage& store);

/// Right after a scene load, each single instance is either none or an object of the new
/// scene, and the scene's own managers are found.
std::string CheckSingleInstances(engine::Engine& engine);

/// In the game scene: at most one level object on, exactly one outside the success and
/// lose sequences, and it is the manager's current level; lives within 0..3.
std::string CheckLevels(harness::GameHarness& h, const std::vector<engine::GameObject*>& levels);

/// The manager's current level, 0 outside the game scene.
int CurrentLevel();

} // namespace storm
