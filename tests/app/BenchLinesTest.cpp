// The lines of the program's log that bench/run reads its figures from, read by the bench's own
// readers (bench/measure.sh): a line reworded under them fails here, not in the bench's table.

#include "RunProgram.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

using apptest::RunGame;
using apptest::ScratchDir;
using apptest::WriteFile;

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// What the bench's function `call` (a reader and its arguments) prints, given `inputPath`.
std::string BenchPrints(const std::string& call, const std::string& inputPath) {
    const std::string command = "bash -c " + Quoted("source \"$0/bench/measure.sh\" && " + call) +
                                " " + Quoted(WOBBLEWIT_SOURCE_TREE) + " < " + Quoted(inputPath);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[256];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    return pclose(pipe) == 0 ? out : "(the bench's shell failed) " + out;
}

double WallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TEST(BenchLines, TheBenchReadsEachOfItsFiguresFromTheProgramsLog) {
    // The bench's own run from the menu into the game, on a fresh folder.
    ScratchDir dir;
    WriteFile(dir / "menu-to-main.txt", BenchPrints("menu_to_main_script", "/dev/null"));
    const double launched = WallClockSeconds();
    const auto run = RunGame({"--input", dir / "menu-to-main.txt", "--frames", "100000", "--size",
                              "540x960", "--data-dir", dir / "data"});
    const double ended = WallClockSeconds();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    WriteFile(dir / "log.txt", run.output);

    char t0[32];
    std::snprintf(t0, sizeof t0, "%.6f", launched);
    struct Reading {
        std::string call;
        const char* shape; ///< what the bench takes in, as it reads it
    };
    const Reading readings[] = {
        {std::string("startup_figures ") + t0, R"([0-9]+\.[0-9]{2} [0-9]+\.[0-9]{2}\n)"},
        {"peak_kb", R"([1-9][0-9]*\n)"},
        {"frames_a_second", R"([0-9]+\.[0-9]\n)"},
        {"slowest_ms", R"([0-9]+\.[0-9]\n)"},
        {"main_load_ms", R"([0-9]+\.[0-9] [0-9]+\.[0-9]\n)"},
        {"drawn", R"([1-9][0-9]* [0-9]+\n)"},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.call);
        const std::string read = BenchPrints(r.call, dir / "log.txt");
        EXPECT_TRUE(std::regex_match(read, std::regex(r.shape)))
            << "the bench read \"" << read << "\" from\n"
            << run.output;
    }
    // The start-up's wall clock is the one the bench launched the program by.
    double sinceLaunch = -1;
    std::sscanf(BenchPrints(readings[0].call, dir / "log.txt").c_str(), "%lf", &sinceLaunch);
    EXPECT_GE(sinceLaunch, 0);
    EXPECT_LE(sinceLaunch, (ended - launched) * 1000 + 1) << run.output;
}

} // namespace
