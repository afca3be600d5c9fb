// A second program on a data folder, for the saved-progress tests:
//   storage_probe <folder> show       prints the stored chapter and hints as the game loads them
//   storage_probe <folder> set B H    sets them through the game, then prints them
//   storage_probe <folder> churn      spends hints, earns them back and unlocks chapters
//                                     through the game as fast as the store takes them, until
//                                     it is killed; says "saving K V" before each save and
//                                     "saved K V" once it is made

#include "engine/Engine.h"
#include "game/progression/Persistence.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/storage/SqliteStorage.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using Wobblewit::Persistence;

/// Straight to the file, unbuffered: a line written is there when the program is killed.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) < 0) std::_Exit(3);
}

void Set(engine::ReactiveProperty<int>& value, const char* key, int to) {
    Say(std::string("saving ") + key + " " + std::to_string(to));
    value.SetValue(to);
    Say(std::string("saved ") + key + " " + std::to_string(to));
}

// Every fifth step unlocks the next chapter while there is one; the others spend a hint, or
// refill the stock as a watched video does once it is empty.
[[noreturn]] void Churn() {
    Say("start " + std::to_string(Persistence::babOpened.Value()) + " " +
        std::to_string(Persistence::bantuan.Value()));
    for (long step = 0;; ++step) {
        const int bab = Persistence::babOpened.Value(), hints = Persistence::bantuan.Value();
        if (step % 5 == 4 && bab < 4)
            Set(Persistence::babOpened, Persistence::babOpenedKey, bab + 1);
        else
            Set(Persistence::bantuan, Persistence::bantuanKey, hints > 0 ? hints - 1 : 3);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[2] : "";
    const bool set = argc == 5 && mode == "set";
    if (!set && !(argc == 3 && (mode == "show" || mode == "churn"))) {
        std::fprintf(stderr, "usage: %s <folder> show | set <babOpened> <bantuan> | churn\n",
                     argv[0]);
        return 2;
    }
    platform::storage::SqliteStorage store(argv[1]);
    platform::headless::HeadlessPlatform platform;
    engine::Engine engine(platform.Wire(&store));
    engine::SceneRegistry::Register("Probe", [](engine::Scene& scene) {
        scene.CreateRoot("Persistence").AddComponent<Persistence>();
    });
    engine.LoadSceneNow("Probe");
    if (mode == "churn") Churn();
    if (set) {
        Persistence::babOpened.SetValue(std::atoi(argv[3]));
        Persistence::bantuan.SetValue(std::atoi(argv[4]));
    }
    engine.RunFrame(1.0 / 60.0);
    std::printf("babOpened=%d bantuan=%d\n", Persistence::babOpened.Value(),
                Persistence::bantuan.Value());
    return 0;
}
