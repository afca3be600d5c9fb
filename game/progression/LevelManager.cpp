/*
 * Runs the level sequence by switching named children of the level container. Start and Restart
 * both end in StartRunAt, while a level's own Win and Lose reach NextLevel and LoseHealth. The
 * current level is kept here, but the chapter being played and the highest one unlocked live in
 * Persistence, which the menu reads too. The level number is updated before the chapter step, the
 * activation and the back-key check, since all of them read it.
 */
#include "LevelManager.h"

#include "LevelCatalogue.h"
#include "Persistence.h"
#include "engine/Engine.h"
#include "game/content/LaunchSettings.h"
#include "game/gamescreen/UIPresenters.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Wobblewit {

namespace {
constexpr int kLives = 3;
constexpr int kPauseButtonLevel = 26;
constexpr int kBackKeyLevel = 29;

void Log(const std::string& line) {
    engine::Debug::Log(line);
}
} // namespace

// `--level N` starts this first run at level N, in N's chapter; later restarts are normal.
void LevelManager::Start() {
    // Reading the setting also clears it, so a manager started later finds 0 and takes the normal
    // path.
    const int launchLevel = std::exchange(LaunchSettings::startLevel, 0);
    if (IsCatalogued(launchLevel)) {
        // Restart works from this chapter: after a launch at level 25 it returns to 21. The
        // unlocked chapter is left alone.
        Persistence::currentBab = ChapterOf(launchLevel);
        StartRunAt(launchLevel);
        return;
    }
    if (launchLevel != 0)
        Log("level manager: there is no level " + std::to_string(launchLevel) +
            "; starting at the chapter's first level");
    Restart();
}

void LevelManager::Restart() {
    StartRunAt(RestartLevel());
}

// While testing, a restart repeats the current level. Otherwise chapter 2 gives 21, and a chapter
// outside the catalogue is clamped: 0 gives -19 and so level 1, 6 gives 101 and so level 81.
int LevelManager::RestartLevel() const {
    if (Persistence::isTesting) return currentLevel.Value();
    const int first = FirstLevelOf(Persistence::currentBab);
    if (IsCatalogued(first)) return first;
    const int nearest = std::clamp(first, 1, kLevelCount);
    Log("level manager: chapter " + std::to_string(Persistence::currentBab) +
        " has no levels; starting at level " + std::to_string(nearest));
    return nearest;
}

// Every level is switched off first because the scene or the previous run may have left any of
// them on.
void LevelManager::StartRunAt(int level) {
    health = kLives;
    DeactivateAllLevels();
    currentLevel.SetValue(level);
    SetLevelActive(level, true);
    CheckBack();
}

void LevelManager::NextLevel() {
    const int from = currentLevel.Value();
    if (from >= kLevelCount) {
        // Play never gets here (the ending never reports a win); stay where we are.
        Log("level manager: there is no level after " + std::to_string(from) + " \"" +
            std::string(LevelName(from)) + "\"; staying on it");
        return;
    }
    SetLevelActive(from, false);
    currentLevel.SetValue(from + 1);
    MoveChapterOn();
    SetLevelActive(currentLevel.Value(), true);
    CheckBack();
}

// The lines "11111", "22222", "33333" and the new chapter are the game's own trace of a
// chapter step, not leftover debugging: keep them as they are.
void LevelManager::MoveChapterOn() {
    // The number of chapters wholly behind the current level. Arriving at 21 gives 1, so chapter 2
    // becomes current; at 22 it is still 1 and the first check returns.
    const int k = (currentLevel.Value() - 1) / kLevelsPerChapter;
    Log("11111");
    if (Persistence::currentBab > k) return;
    Log("22222");
    Persistence::currentBab = k + 1;
    // Replaying an early chapter must not lower what is already unlocked.
    if (Persistence::babOpened.Value() > k) return;
    Log("33333");
    Persistence::babOpened.SetValue(k + 1);
    Log(std::to_string(Persistence::babOpened.Value()));
}

void LevelManager::LoseHealth() {
    health = health - 1;
    // The count is passed on after the decrement, so the third loss reports 0.
    if (UIPresenters* presenters = UIPresenters::Instance()) presenters->Lose(health);
}

void LevelManager::CheckBack() {
    const int level = currentLevel.Value();
    isAbleBack = level != kPauseButtonLevel && level != kBackKeyLevel;
}

void LevelManager::Update() {
    // The same key closes the panel again, since the state is toggled.
    if (!engine::Input::backPressed() || !isAbleBack) return;
    if (UIPresenters* presenters = UIPresenters::Instance())
        presenters->pauseState.SetValue(!presenters->pauseState.Value());
}

void LevelManager::DeactivateAllLevels() {
    if (!levelTrf) {
        Log("level manager: no level container is set");
        return;
    }
    engine::GameObject& container = levelTrf->gameObject();
    // Index loop: a level's OnDisable may touch the container.
    for (int i = 0; i < container.childCount(); ++i)
        container.GetChild(i)->SetActive(false);
}

void LevelManager::SetLevelActive(int level, bool active) {
    const std::string_view name = LevelName(level);
    // An empty path would name the container itself.
    engine::GameObject* object =
        levelTrf && !name.empty() ? levelTrf->gameObject().Find(name) : nullptr;
    if (object) {
        // A missing object is logged only on activation; switching one off that does not exist is
        // silently ignored.
        object->SetActive(active);
    } else if (active) {
        Log("level manager: the level container has no object \"" + std::string(name) +
            "\" for level " + std::to_string(level));
    }
}

} // namespace Wobblewit
