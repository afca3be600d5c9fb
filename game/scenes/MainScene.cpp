#include "MainScene.h"

#include "GameScreenContent.h"
#include "SceneAudio.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "game/device/PhoneWhilePlaying.h"
#include "game/levels/LevelRegistry.h"
#include "game/progression/LevelCatalogue.h"
#include "game/progression/LevelManager.h"
#include "game/progression/Persistence.h"
#include "game/progression/WaitManager.h"

#include <string>

namespace Wobblewit {

namespace {

constexpr base::Vec2 kCanvasBox{1080, 1920};

LevelManager& BuildManagers(engine::Scene& scene) {
    auto& managers = scene.CreateRoot("Managers");
    managers.AddChild("Persistence").AddComponent<Persistence>();
    auto& levelManager = managers.AddChild("LevelManager").AddComponent<LevelManager>();
    managers.AddChild("WaitManager").AddComponent<WaitManager>();
    managers.AddChild("PhoneWhilePlaying").AddComponent<PhoneWhilePlaying>();
    BuildAudioManager(managers, "music_main");
    return levelManager;
}

// A level whose file has not registered it stays an empty object: the run goes on.
void BuildLevel(engine::GameObject& container, int number, const LevelRegistry& levels) {
    const std::string name(LevelName(number));
    auto& level = container.AddChild(name);
    level.SetActive(false);
    level.transform().StretchToParent();
    if (const LevelRegistry::Builder* build = levels.Find(name))
        (*build)(level);
    else
        engine::Debug::Log("Main: no level is registered for \"" + name + "\" (level " +
                           std::to_string(number) + "); its object stays empty");
}

engine::GameObject& BuildLevelContainer(engine::GameObject& canvas, const LevelRegistry& levels) {
    for (const std::string& problem : levels.problems())
        engine::Debug::Log("Main: " + problem);
    // The 9:16 box of the canvas in the middle of any window; a level shows nothing past
    // it, so what a level keeps off-screen on purpose stays hidden on a wide window too.
    auto& container = canvas.AddChild("Levels");
    container.transform().sizeDelta = kCanvasBox;
    container.AddComponent<engine::RectMask>();
    for (int number = 1; number <= kPlayableLevelCount; ++number)
        BuildLevel(container, number, levels);
    return container;
}

} // namespace

void BuildMainScene(engine::Scene& scene, const LevelRegistry& levels, MainSceneContent content) {
    Persistence::LoadLanguage(); // the levels' texts are built in it
    LevelManager& levelManager = BuildManagers(scene);
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const bool full = content == MainSceneContent::Full;
    if (full) BuildGameScreenBackdrop(scene, canvas);
    levelManager.levelTrf = &BuildLevelContainer(canvas, levels).transform();
    if (full) BuildGameScreen(scene, canvas);
}

namespace {
[[maybe_unused]] const bool mainRegistered = engine::SceneRegistry::Register(
    "Main", [](engine::Scene& scene) { BuildMainScene(scene, LevelRegistry::Game()); });
} // namespace

} // namespace Wobblewit
