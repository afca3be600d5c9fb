// Time of one engine frame in a scene shaped like the game scene: a game screen of a few
// hundred objects over a level container of 81 levels with about 57 objects each, of which
// only the current level is shown. Run: ./build/bench/bench/frame_bench

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace engine;

constexpr int kLevels = 81;
// A level comes to 57 objects: 45 pieces, 11 label children (from i = 3, 7, up to 43) and the
// level itself.
constexpr int kPiecesPerLevel = 45;
constexpr int kScreenPieces = 200;

/// A behaviour that polls every frame, as levels and the wait timer do.
class Poller : public Behaviour {
  public:
    // Both hooks raise it, so it counts calls and not frames: a frame with one fixed step adds
    // two.
    int frames = 0;

  protected:
    void Update() override { ++frames; }
    void FixedUpdate() override { ++frames; }
};

/// Cycles a picture like the decorations of the game screen.
class Cycler : public Behaviour {
  protected:
    void OnEnable() override { StartSequence(Cycle()); }
    // Never finishes by itself. At 60 frames a second the wait spans 10.5 frames, so in most
    // frames the sequence is only waiting.
    Sequence Cycle() {
        for (;;)
            co_await Seconds(0.175f);
    }
};

// The kind follows from i % 4, so a parent gets an even mix of image, text, image with button, and
// a bare object whose text sits on a child.
void AddPiece(GameObject& parent, int i) {
    GameObject& piece = parent.AddChild("Piece" + std::to_string(i));
    // Nine columns 100 apart and rows 120 apart, the row coming from integer division: i = 44 is
    // column 8, row 4, at (400, -220).
    piece.transform().SetAnchoredPosition(
        {static_cast<float>(i % 9) * 100 - 400, static_cast<float>(i / 9) * 120 - 700});
    piece.transform().sizeDelta = {90, 90};
    switch (i % 4) {
    case 0:
        piece.AddComponent<Image>();
        break;
    case 1:
        piece.AddComponent<Text>().text = std::string("Jawab");
        break;
    case 2:
        piece.AddComponent<Image>();
        piece.AddComponent<Button>();
        break;
    default:
        piece.AddChild("Label").AddComponent<Text>().text = std::string("1");
        break;
    }
}

/// The level container with one shown level, under a game screen of buttons and panels.
void BuildGameLike(Scene& s, bool allLevelsShown) {
    GameObject& canvas = s.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& levels = canvas.AddChild("Levels");
    for (int l = 0; l < kLevels; ++l) {
        GameObject& level = levels.AddChild("Level" + std::to_string(l));
        level.AddComponent<Poller>();
        for (int i = 0; i < kPiecesPerLevel; ++i)
            AddPiece(level, i);
        // A level is built in full before it is switched off, so both modes hold the same number
        // of objects and differ only in what is active.
        level.SetActive(allLevelsShown || l == 0);
    }
    GameObject& screen = canvas.AddChild("GameScreen");
    screen.AddComponent<Poller>();
    for (int i = 0; i < kScreenPieces; ++i)
        AddPiece(screen, i);
    for (int i = 0; i < 3; ++i) {
        GameObject& heart = screen.AddChild("Heart" + std::to_string(i));
        heart.AddComponent<Image>();
        heart.AddComponent<Cycler>();
    }
    GameObject& panels = canvas.AddChild("Panels");
    for (int p = 0; p < 6; ++p) {
        GameObject& panel = panels.AddChild("Panel" + std::to_string(p));
        for (int i = 0; i < 20; ++i)
            AddPiece(panel, i);
        panel.SetActive(false);
    }
}

// Builds the scene once, outside the timed loop, then times single frames. The engine is declared
// after the platform it is wired to, so that it is destroyed first.
void RunFrames(benchmark::State& state, bool allLevelsShown, bool pointerMoves) {
    platform::headless::HeadlessPlatform platform;
    Engine engine(platform.Wire());
    SceneRegistry::Register("Bench",
                            [allLevelsShown](Scene& s) { BuildGameLike(s, allLevelsShown); });
    engine.LoadSceneNow("Bench");
    // The result of Find is dereferenced, so this path must match the names given in
    // BuildGameLike.
    engine.tweens().ShakeScale(*engine.scene()->Find("Canvas/GameScreen/Piece0"), 1e9f, 0.3f, 10,
                               90, true);
    int frame = 0;
    for (auto _ : state) {
        if (pointerMoves) {
            // Moves one unit a frame from 200 to 799 and starts again: frame 599 gives 799, frame
            // 600 gives 200.
            const float x = static_cast<float>(200 + (frame % 600));
            platform.input.next.pointerPresent = true;
            platform.input.next.pointerEvents.push_back({platform::PointerEdge::Move, {x, 900}});
        }
        // The fixed step makes the simulated time depend on the number of frames and not on the
        // machine's speed.
        engine.RunFrame(1.0 / 60.0);
        ++frame;
    }
    int objects = 0;
    // The lambda takes itself as an argument to recurse, and needs the written return type for
    // that. It does not look at activity, so hidden objects count too.
    auto count = [&](auto&& self, const GameObject& o) -> void {
        ++objects;
        for (const auto& c : o.children())
            self(self, *c);
    };
    count(count, engine.scene()->root());
    state.counters["objects"] = objects;
    state.counters["drawn"] = static_cast<double>(platform.renderer.lastQuads.size() +
                                                  platform.renderer.lastTexts.size());
}

void BM_FrameMostlyInactive(benchmark::State& state) {
    RunFrames(state, false, false);
}
void BM_FrameMostlyInactivePointerMoving(benchmark::State& state) {
    RunFrames(state, false, true);
}
void BM_FrameAllActive(benchmark::State& state) {
    RunFrames(state, true, false);
}

BENCHMARK(BM_FrameMostlyInactive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMostlyInactivePointerMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAllActive)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
