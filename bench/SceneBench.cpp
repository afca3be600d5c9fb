// The scene loads of the real game on the headless platform: "Menu" to "Main" (the game
// screen with every level of the catalogue built) and back, and one frame of each scene.
// Pictures are not painted here (the headless renderer only records); bench/run measures the
// desktop program's load with its pictures. The game starts as every program starts it
// (app/GameStart.h), on the headless platform. Run: ./build/bench/bench/scene_bench

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

int CountObjects(const GameObject& o) {
    int n = 1;
    for (const auto& c : o.children())
        n += CountObjects(*c);
    return n;
}

/// Times the load of `to`, each time from a fresh `from` a frame old.
void LoadScene(benchmark::State& state, const char* from, const char* to) {
    platform::headless::HeadlessPlatform platform;
    const auto engine = Wobblewit::App::StartGame(platform.Wire(), {from});
    for (auto _ : state) {
        state.PauseTiming();
        engine->LoadSceneNow(from);
        engine->RunFrame(1.0 / 60.0);
        state.ResumeTiming();
        engine->LoadSceneNow(to);
    }
    state.counters["objects"] = CountObjects(engine->scene()->root());
}

/// Times one frame of a scene that has run for a second; `level` above 0 starts the game
/// scene at that level.
void SceneFrame(benchmark::State& state, const char* scene, int level = 0) {
    platform::headless::HeadlessPlatform platform;
    const auto engine = Wobblewit::App::StartGame(platform.Wire(), {scene, level});
    for (int i = 0; i < 60; ++i)
        engine->RunFrame(1.0 / 60.0);
    for (auto _ : state)
        engine->RunFrame(1.0 / 60.0);
    state.counters["drawn"] = static_cast<double>(platform.renderer.lastQuads.size() +
                                                  platform.renderer.lastTexts.size());
}

void BM_LoadMenuToMain(benchmark::State& state) {
    LoadScene(state, "Menu", "Main");
}
void BM_LoadMainToMenu(benchmark::State& state) {
    LoadScene(state, "Main", "Menu");
}
void BM_FrameMenu(benchmark::State& state) {
    SceneFrame(state, "Menu");
}
void BM_FrameMain(benchmark::State& state) {
    SceneFrame(state, "Main");
}
void BM_FrameLevel(benchmark::State& state) {
    SceneFrame(state, "Main", static_cast<int>(state.range(0)));
}

BENCHMARK(BM_LoadMenuToMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMainToMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLevel)->DenseRange(1, 61)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
