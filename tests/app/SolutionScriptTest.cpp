// Every level's intended answer (tests/solutions/NN.txt) played in the real program, through
// its real input path: `--level NN --input NN.txt`, and the dump at its end shows the next
// level active (or the menu, for a level that leads there). In English too: `--language en`,
// with the level's English script where its English answer differs.

#include "RunProgram.h"
#include "game/progression/LevelCatalogue.h"
#include "support/Languages.h"
#include "support/SolutionRows.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using apptest::DumpLine;
using apptest::ReadFile;
using apptest::RunGame;
using apptest::ScratchDir;

/// Ten minutes of play at most; the script's own "quit" ends the run long before.
constexpr const char* kFrameBound = "36000";
/// A small portrait window: the same layout as on a phone, drawn in a fraction of the time.
constexpr const char* kWindow = "270x480";

bool ActiveInDump(const std::string& dump, const std::string& path) {
    return DumpLine(dump, path).find("\"active\": true") != std::string::npos;
}

std::string LevelObject(int level) {
    return "Canvas/Levels/" + std::string(Wobblewit::LevelName(level));
}

class SolutionScript : public ::testing::TestWithParam<std::tuple<int, Wobblewit::Language>> {};

TEST_P(SolutionScript, PlayedInTheProgramItEndsOnTheNextLevel) {
    const auto [n, language] = GetParam();
    const auto solution = solutions::ReadScript(n, false, language);
    if (!solution) GTEST_SKIP() << "level " << n << " has no solution script yet";
    ScratchDir dir;
    std::vector<std::string> args{"--level",  std::to_string(n), "--input",    solution->path,
                                  "--dump",   dir / "dump.json", "--data-dir", dir / "data",
                                  "--frames", kFrameBound,       "--size",     kWindow};
    // An English script says its language itself; the others are played in English when asked.
    const bool english = language == Wobblewit::Language::English;
    if (english && solution->path != solutions::ScriptPath(n, false, language))
        args.insert(args.end(), {"--language", "en"});
    const auto run = RunGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("language: this run speaks en") != std::string::npos, english)
        << run.output;
    EXPECT_EQ(run.output.find("step skipped"), std::string::npos) << run.output;
    const std::string dump = ReadFile(dir / "dump.json");
    if (solution->expect.endsOnMenu) {
        EXPECT_EQ(dump.rfind("{\"scene\": \"Menu\"", 0), 0u) << "the menu is not shown";
        return;
    }
    ASSERT_EQ(dump.rfind("{\"scene\": \"Main\"", 0), 0u) << "the run left the game scene";
    EXPECT_TRUE(ActiveInDump(dump, LevelObject(n + 1)))
        << solution->path << " did not reach level " << n + 1 << "\n"
        << run.output;
    EXPECT_FALSE(ActiveInDump(dump, LevelObject(n)));
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionScript,
                         ::testing::Combine(::testing::Range(1, Wobblewit::kPlayableLevelCount + 1),
                                            ::testing::Values(Wobblewit::Language::Indonesian,
                                                              Wobblewit::Language::English)),
                         [](const auto& row) {
                             char name[24];
                             std::snprintf(name, sizeof name, "Level%02d%s", std::get<0>(row.param),
                                           std::get<1>(row.param) == Wobblewit::Language::English
                                               ? "English"
                                               : "");
                             return std::string(name);
                         });

} // namespace
