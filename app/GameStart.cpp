#include "GameStart.h"

#include "InputScript.h"
#include "game/content/LaunchSettings.h"

#include <cstdio>

namespace Wobblewit::App {

namespace {

constexpr const char* kMenuScene = "Menu";
constexpr const char* kGameScene = "Main";

void Say(platform::System* system, const std::string& line) {
    if (system)
        system->Log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string FirstScene(const GameStart& start, platform::System* system) {
    if (!start.scene.empty()) {
        if (engine::SceneRegistry::Find(start.scene)) return start.scene;
        Say(system,
            "scene: no scene named \"" + Printable(start.scene) + "\"; starting at the menu");
        return kMenuScene;
    }
    return start.level > 0 ? kGameScene : kMenuScene;
}

std::unique_ptr<engine::Engine> StartGame(const platform::Platform& platform,
                                          const GameStart& start) {
    auto engine = std::make_unique<engine::Engine>(platform, start.seed);
    // Read by the game scene as it starts: the run begins at that level.
    LaunchSettings::startLevel = start.level;
    const std::string first = FirstScene(start, platform.system);
    engine->LoadSceneNow(first);
    if (!engine->scene()) return nullptr;
    engine->Log("scene: started \"" + first + "\"");
    return engine;
}

} // namespace Wobblewit::App
