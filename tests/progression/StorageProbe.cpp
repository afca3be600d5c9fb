// A second program on a data folder, for the saved-progress tests:
//   storage_probe <folder> show       prints the stored chapter and hints as the game loads them
//   storage_probe <folder> set B H    sets them through the game, then prints them

#include "engine/Engine.h"
#include "game/progression/Persistence.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/storage/SqliteStorage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const bool set = argc == 5 && std::string(argv[2]) == "set";
    if (!set && !(argc == 3 && std::string(argv[2]) == "show")) {
        std::fprintf(stderr, "usage: %s <folder> show | set <babOpened> <bantuan>\n", argv[0]);
        return 2;
    }
    engine::storage::SqliteStorage store(argv[1]);
    engine::headless::HeadlessPlatform platform;
    engine::Engine engine(platform.Wire(&store));
    engine::SceneRegistry::Register("Probe", [](engine::Scene& scene) {
        scene.CreateRoot("Persistence").AddComponent<Wobblewit::Persistence>();
    });
    engine.LoadSceneNow("Probe");
    if (set) {
        Wobblewit::Persistence::babOpened.SetValue(std::atoi(argv[3]));
        Wobblewit::Persistence::bantuan.SetValue(std::atoi(argv[4]));
    }
    engine.RunFrame(1.0 / 60.0);
    std::printf("babOpened=%d bantuan=%d\n", Wobblewit::Persistence::babOpened.Value(),
                Wobblewit::Persistence::bantuan.Value());
    return 0;
}
