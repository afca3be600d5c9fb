#pragma once

// What every test of the game scenes starts from: a fresh launch of the app, with the
// class-wide values at their defaults and no `--level`, put back after the test too.

#include "game/content/LaunchSettings.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/Persistence.h"

#include <gtest/gtest.h>
#include <string>

namespace harness {

class FreshLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Wobblewit::Persistence::ResetForTests();
        Wobblewit::LaunchSettings::startLevel = 0;
    }
};

/// The scene path of level n's object.
inline std::string LevelPath(int n) {
    return "Canvas/Levels/" + std::string(Wobblewit::LevelName(n));
}

} // namespace harness
