#include "GameStart.h"

#include "InputScript.h"
#include "game/content/LaunchSettings.h"
#include "game/progression/Persistence.h"

namespace Wobblewit::App {

namespace {

constexpr const char* kMenuScene = "Menu";
constexpr const char* kGameScene = "Main";

// The scene asked for by name, else the game at the level asked for, else the menu; a name
// no scene has is said in the log, and the menu starts.
std::string FirstScene(const GameStart& start, engine::Engine& game) {
    if (!start.scene.empty()) {
        if (engine::SceneRegistry::Find(start.scene)) return start.scene;
        game.Log("scene: no scene named \"" + Printable(start.scene) + "\"; starting at the menu");
        return kMenuScene;
    }
    return start.level > 0 ? kGameScene : kMenuScene;
}

} // namespace

std::unique_ptr<engine::Engine> StartGame(const platform::Platform& platform,
                                          const GameStart& start) {
    auto engine = std::make_unique<engine::Engine>(platform, start.seed);
    // Read by the game scene as it starts: the run begins at that level.
    LaunchSettings::startLevel = start.level;
    if (const std::optional<Language> language = LanguageCoded(start.language)) {
        Persistence::UseLanguageForRun(*language);
        engine->Log("language: this run speaks " + std::string(CodeOf(*language)));
    }
    const std::string first = FirstScene(start, *engine);
    engine->LoadSceneNow(first);
    if (!engine->scene()) return nullptr;
    engine->Log("scene: started \"" + first + "\"");
    return engine;
}

} // namespace Wobblewit::App
