// The pictures a level paints when it is first entered, each on its own: its question in the
// wobbling hand (one picture for each of the three faces the cycle shows), a bold option
// label, a button's shape and the paper. Sizes are those of a phone's 1071 x 2379 pixels (a
// pixel ratio of 2.6) and of the 540 x 960 window. Run: ./build/bench/bench/paint_bench

#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FontKit.h"
#include "platform/sdl/ShapePainter.h"
#include "platform/sdl/TextPainter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

using namespace platform::sdl;

/// Level 2's question, as the game lays it out: 60 pixels high on the phone, 30 at 540 x 960.
constexpr const char* kQuestion = "asep hobinya cari masalah.\nmasalahnya asep ada di mana?";
constexpr base::Color kInk{0x34, 0x28, 0x30, 255};

FontKit& Fonts() {
    static const AssetLocator assets;
    static FontKit fonts(
        assets, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    return fonts;
}

// Each text is painted by a painter of its own, as the first picture to show these letters.
void PaintText(benchmark::State& state, const char* font, const char* text, int size,
               float wrapShare) {
    const TextStyle style{font, size, wrapShare * static_cast<float>(size), 0, kInk};
    for (auto _ : state) {
        TextPainter painter(Fonts());
        benchmark::DoNotOptimize(painter.Paint(text, style));
    }
}

void Question(benchmark::State& state, const char* font, int size) {
    PaintText(state, font, kQuestion, size, 14.615f);
}

/// The three pictures of the question's wobble, one after the other, as a level shows them.
void QuestionThreeFaces(benchmark::State& state, int size) {
    for (auto _ : state) {
        TextPainter painter(Fonts());
        for (const char* font : {"wobble1", "wobble2", "wobble3"}) {
            const TextStyle style{font, size, 14.615f * static_cast<float>(size), 0, kInk};
            benchmark::DoNotOptimize(painter.Paint(kQuestion, style));
        }
    }
}

void OptionLabel(benchmark::State& state, int size) {
    PaintText(state, "bold", "di sekolah", size, 0);
}

void Shape(benchmark::State& state, ShapeKind kind, int w, int h, float unit, int limit) {
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintShape(kind, w, h, unit, 0, limit));
}

} // namespace

BENCHMARK_CAPTURE(Question, wobble1_phone, "wobble1", 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Question, wobble2_phone, "wobble2", 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Question, wobble3_phone, "wobble3", 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Question, wobble1_540x960, "wobble1", 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuestionThreeFaces, phone, 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuestionThreeFaces, 540x960, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OptionLabel, phone, 71)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OptionLabel, 540x960, 36)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, button_phone, ShapeKind::Button, 436, 169, 1.f, 1 << 16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, paper_phone_cpu, ShapeKind::Paper, 1071, 2048, 1.f, 1 << 16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Shape, paper_phone_gpu, ShapeKind::Paper, 1071, 2048, 1.f, 720)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
