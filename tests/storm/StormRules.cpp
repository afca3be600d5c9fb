/*
 * Compares the running game's state with the rules and returns the first breach found as a
 * sentence, so the order of the tests decides which of several breaches is reported. Game state is
 * read afresh on each call through the managers' Instance(), the Persistence values and the
 * harness. The only memory between calls is the caller's `highest`, so one storm must pass the
 * same variable throughout.
 */
#include "StormRules.h"

#include "game/ads/Banner.h"
#include "game/ads/Interstitial.h"
#include "game/ads/RectangleBanner.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/AudioManager.h"
#include "game/gamescreen/UIPresenters.h"
#include "game/levels/frame/LevelStopMobil.h"
#include "game/menu/MainMenuPresenter.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/progression/WaitManager.h"

namespace storm {

using namespace Wobblewit;

namespace {

// IsActive reads a missing path as inactive, so if an object under this prefix is renamed,
// CheckLevels no longer sees that result sequence and reports "no level is on".
const std::string kView = "Canvas/UIView/";

/// "" when the instance is none (and may be) or lives in the loaded scene.
template <class T>
std::string InstanceProblem(const char* name, engine::Engine& engine, bool needed) {
    T* instance = T::Instance();
    if (!instance) return needed ? std::string(name) + " has no instance in the loaded scene" : "";
    // Being non-null is not enough: an instance left from the previous scene, or one already
    // destroyed, also counts as a breach.
    if (&instance->gameObject().scene() != engine.scene() || instance->gameObject().isDestroyed())
        return std::string(name) + "::Instance() points outside the loaded scene";
    return "";
}

// A missing key is a breach even if the game holds a default value. With 2 held and 1 stored the
// text reads "is 2 in the game but 1 stored".
std::string Stored(const platform::headless::HeadlessStorage& store, const char* key, int held) {
    const auto it = store.values.find(key);
    if (it != store.values.end() && it->second == held) return "";
    return std::string(key) + " is " + std::to_string(held) + " in the game but " +
           (it == store.values.end() ? "not stored" : std::to_string(it->second) + " stored");
}

} // namespace

int CountObjects(const engine::GameObject& root) {
    // The root counts itself, so a root with two childless children gives 3.
    int n = 1;
    for (const auto& child : root.children())
        n += CountObjects(*child);
    return n;
}

std::string CheckSavedValues(int& highest, const platform::headless::HeadlessStorage& store) {
    const int bab = Persistence::babOpened.Value(), hints = Persistence::bantuan.Value();
    if (bab < 1 || bab > 4) return "babOpened is " + std::to_string(bab);
    // An equal value passes. With `highest` at 3, a 2 is reported and `highest` stays 3, while a 4
    // passes and becomes the new mark.
    if (bab < highest)
        return "babOpened fell from " + std::to_string(highest) + " to " + std::to_string(bab);
    highest = bab;
    if (hints < 0 || hints > 3) return "bantuan is " + std::to_string(hints);
    if (std::string s = Stored(store, Persistence::babOpenedKey, bab); !s.empty()) return s;
    return Stored(store, Persistence::bantuanKey, hints);
}

std::string CheckSingleInstances(engine::Engine& engine) {
    // Any scene not named "Main" is treated as the menu. A scene must be loaded, since the pointer
    // is used unchecked.
    const bool game = engine.scene()->name() == "Main";
    const std::string problems[] = {
        InstanceProblem<LevelManager>("LevelManager", engine, game),
        InstanceProblem<UIPresenters>("UIPresenters", engine, game),
        InstanceProblem<WaitManager>("WaitManager", engine, game),
        InstanceProblem<AudioManager>("AudioManager", engine, true),
        InstanceProblem<Interstitial>("Interstitial", engine, game),
        InstanceProblem<RewardedVideo>("RewardedVideo", engine, game),
        InstanceProblem<Banner>("Banner", engine, game),
        InstanceProblem<RectangleBanner>("RectangleBanner", engine, game),
        InstanceProblem<LevelStopMobil>("LevelStopMobil", engine, false),
        InstanceProblem<MainMenuPresenter>("MainMenuPresenter", engine, !game),
    };
    for (const std::string& p : problems)
        if (!p.empty()) return p;
    // The table above accepts an optional instance as long as it lives in the loaded scene. These
    // two tests also refuse a manager of the wrong kind there.
    if (game && MainMenuPresenter::Instance()) return "the game scene has a menu presenter";
    if (!game && LevelManager::Instance()) return "the menu has a level manager";
    return "";
}

std::string CheckLevels(harness::GameHarness& h, const std::vector<engine::GameObject*>& levels) {
    const LevelManager* manager = LevelManager::Instance();
    if (!manager) return "the game scene has no level manager";
    if (manager->health < 0 || manager->health > 3)
        return "health is " + std::to_string(manager->health);
    const int current = manager->currentLevel.Value();
    // This comes before LevelName(current) below, so only a catalogued number is looked up.
    if (!IsCatalogued(current)) return "currentLevel is " + std::to_string(current);
    std::vector<std::string> on;
    // activeSelf ignores the parents, so a level switched on under a hidden parent still counts.
    // The pointers must belong to the scene now loaded.
    for (const engine::GameObject* level : levels)
        if (level->activeSelf()) on.push_back(level->name());
    const bool inResult =
        h.IsActive(kView + "WinDelay") || h.IsActive(kView + "Win") || h.IsActive(kView + "Lose");
    if (on.size() > 1) return std::to_string(on.size()) + " levels are on: " + on[0] + ", " + on[1];
    // A result sequence permits no level but does not demand it: one still on must match the
    // current level.
    if (on.empty()) return inResult ? "" : "no level is on outside the result sequences";
    if (on[0] != LevelName(current))
        return "level \"" + on[0] + "\" is on but the current level is " + std::to_string(current);
    return "";
}

int CurrentLevel() {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->currentLevel.Value() : 0;
}

} // namespace storm
