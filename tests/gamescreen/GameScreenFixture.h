/*
 * Builds the main scene around a registry of stand-alone answer levels and gives tests short ways
 * to tap, look and read state. A test calls StartAt first; only then do the accessors have their
 * singletons and the view to dereference. Taps and visibility checks go by object path, so they
 * depend on the names given to the buttons and panels. StartAt may be called again in one test to
 * build the scene anew at another level.
 */
#pragma once

// The real game scene with its game screen, played with small test levels: each level shows
// a right and a wrong answer button and counts the pause presses handed to it.

#include "engine/ui/Button.h"
#include "game/ads/Banner.h"
#include "game/ads/RectangleBanner.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/AudioManager.h"
#include "game/content/LaunchSettings.h"
#include "game/gamescreen/HeartView.h"
#include "game/gamescreen/PauseButtonLevel.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/gamescreen/UIView.h"
#include "game/levels/LevelRegistry.h"
#include "game/progression/Level.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/UiFactory.h"
#include "support/FreshLaunch.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace gamescreen_test {

using namespace Wobblewit;

/// "Benar" wins, "Salah" loses; a pause press handed over is counted.
class AnswerLevel : public Level, public PauseButtonLevel {
  public:
    // Both pointers must be set before the level is enabled, because OnEnable dereferences them.
    engine::Button* benarBtn = nullptr;
    engine::Button* salahBtn = nullptr;
    int pausings = 0;
    void Pausing() override { ++pausings; }

  protected:
    void OnEnable() override {
        Bind(benarBtn->onClick().Subscribe([this] { Win(false, false); }));
        Bind(salahBtn->onClick().Subscribe([this] { Lose(); }));
    }
};

// The object names "Benar" and "Salah" are the path ends that TapAnswer looks for. The centres are
// 500 apart and the buttons 400 wide, which leaves a gap of 100, so a tap hits just one of them.
inline void BuildAnswerLevel(engine::GameObject& level) {
    auto& answer = level.AddComponent<AnswerLevel>();
    answer.benarBtn =
        &Ui::Button(level, "Benar", "Benar", {-250, 0}, {400, 200}, {72, 199, 142, 255});
    answer.salahBtn =
        &Ui::Button(level, "Salah", "Salah", {250, 0}, {400, 200}, {238, 82, 83, 255});
}

inline LevelRegistry AnswerLevels() {
    LevelRegistry registry;
    // The count is an exclusive bound: the last level registered is kPlayableLevelCount - 1.
    for (int n = 1; n < kPlayableLevelCount; ++n)
        registry.Add(std::string(LevelName(n)), BuildAnswerLevel);
    return registry;
}

// Ends in a slash, so view paths are appended without one.
inline const std::string kView = "Canvas/UIView/";

using harness::LevelPath;

class GameScreenTest : public harness::FreshLaunchTest {
  protected:
    /// Builds the game scene starting at `level` and runs its first frame.
    void StartAt(int level) {
        // Set before the build, since the level number is not passed to BuildMainScene.
        LaunchSettings::startLevel = level;
        h.Build([this](engine::Scene& scene) {
            BuildMainScene(scene, levels);
            // A plain object that tests can hand to the presenter as its recent gameplay.
            scene.CreateRoot("TestGameplay");
        });
        h.Frames(1);
    }

    // Returns whether the tap landed, so a covered button yields false.
    bool Tap(const std::string& viewPath) { return h.Tap(kView + viewPath); }
    bool Shown(const std::string& viewPath) { return h.IsActive(kView + viewPath); }
    // Looks up the current level at each call and so follows a level change.
    bool TapAnswer(bool right) {
        return h.Tap(LevelPath(current()) + (right ? "/Benar" : "/Salah"));
    }

    LevelManager& manager() { return *LevelManager::Instance(); }
    UIPresenters& presenter() { return *UIPresenters::Instance(); }
    // Fetched afresh each time, so a rebuilt scene leaves no stale reference behind.
    UIView& view() { return *h.Get("Canvas/UIView").GetComponent<UIView>(); }
    AudioManager& audio() { return *AudioManager::Instance(); }
    int current() { return manager().currentLevel.Value(); }
    bool BannerShown() { return Banner::Instance()->IsShowing(); }
    bool RectangleShown() { return RectangleBanner::Instance()->IsShowing(); }

    harness::GameHarness h;
    LevelRegistry levels = AnswerLevels();
};

} // namespace gamescreen_test
