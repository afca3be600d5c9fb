// The real program killed with SIGKILL at random moments while it spends hints and unlocks
// a chapter. After every kill the save file must open and pass SQLite's integrity check,
// hold values in range, and agree with what the program had saved before it died.
//
// Each kill comes once the program has said a number of lines drawn at random, of those a
// whole run says: the kills follow its progress, not the clock, so a busy machine spreads them
// over the run as an idle one does. What was saved is read from the program's own log, which
// reaches the file line by line before the next step: the input player logs "input: line N" as each
// finger step begins, so the step after a hint press shows that the press (and its save, made in
// the same frame) is done; the level manager logs the new chapter ("4") right after saving it.

#include "RunProgram.h"
#include "support/SaveFile.h"
#include "support/SolutionRows.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using apptest::Count;
using apptest::ReadFile;
using apptest::ScratchDir;
using savefile::SaveFileState;

constexpr int kKills = 40;
constexpr const char* kHintLine = "Canvas/UIView/BottomBar/BantuanButton";
constexpr const char* kCloseLine = "Canvas/UIView/Bantuan/Panel/Sip";

/// The stored chapter and hints a run starts from.
struct Saved {
    int babOpened = 3, bantuan = 3;
};

/// Spends every hint there is, each shown and shut, then answers level 60 and continues,
/// which unlocks the ending's chapter; quits at once after that.
std::string Script(int hints) {
    std::string text = "wait 0.05\n";
    for (int i = 0; i < hints; ++i)
        text += std::string("tap ") + kHintLine + "\nwait 0.05\ntap " + kCloseLine + "\n";
    std::istringstream answer(solutions::ReadScript(60, false)->text);
    for (std::string line; std::getline(answer, line);) {
        text += line + "\n";
        if (line.find("Win/Panel/Lanjut") != std::string::npos) break;
    }
    return text + "wait 0.05\nquit\n";
}

class SavesUnderKill : public ::testing::Test {
  protected:
    std::vector<std::string> Args(const std::string& script) {
        return {"--level", "60",     "--input", script,  "--data-dir", data,    "--frames",
                "3600",    "--size", "135x240", "--ads", "never",      "--mute"};
    }

    /// A fresh stock to spend when the last one is used up: the test stands in for a player
    /// who earned hints back and plays the ending's unlock again on an older save.
    Saved NextStart(const SaveFileState& after) {
        Saved start{static_cast<int>(after.Get(savefile::kBabOpenedKey)),
                    static_cast<int>(after.Get(savefile::kBantuanKey))};
        if (start.bantuan > 0 && start.babOpened < 4) return start;
        start = {std::uniform_int_distribution<int>(1, 3)(rng),
                 std::uniform_int_distribution<int>(1, 3)(rng)};
        const std::vector<std::string> opening =
            savefile::PrepareSaveFile(data, start.babOpened, start.bantuan);
        EXPECT_TRUE(opening.empty()) << "the killed store opened with: " << opening.front();
        return start;
    }

    /// What the kill left must agree with what the run had saved before it.
    void Check(const Saved& start, const std::string& output, const SaveFileState& after) {
        ASSERT_TRUE(after.present) << output;
        ASSERT_EQ(after.integrity, "ok") << output;
        const long long bab = after.Get(savefile::kBabOpenedKey);
        const long long hints = after.Get(savefile::kBantuanKey);
        const int pressed = std::min(start.bantuan, Count(output, kHintLine));
        const int done = std::min(start.bantuan, Count(output, kCloseLine));
        EXPECT_LE(hints, start.bantuan - done) << "a spent hint came back\n" << output;
        EXPECT_GE(hints, start.bantuan - pressed) << "more hints were spent than pressed\n"
                                                  << output;
        if (Count(output, "[wobblewit] 4\n") > 0)
            EXPECT_EQ(bab, 4) << "the unlock was lost\n" << output;
        else if (Count(output, "[wobblewit] 33333\n") == 0)
            EXPECT_EQ(bab, start.babOpened) << output;
        else
            EXPECT_TRUE(bab == start.babOpened || bab == 4) << bab << "\n" << output;
        EXPECT_EQ(Count(output, "storage:"), 0) << "the store did not open cleanly\n" << output;
    }

    ScratchDir dir;
    const std::string data = dir / "data";
    std::mt19937 rng;
};

TEST_F(SavesUnderKill, EveryKillLeavesAGoodFileWithEverySaveMadeBeforeIt) {
    const std::uint32_t seed = std::random_device{}();
    rng.seed(seed);
    std::printf("kill moments from seed %u\n", seed);
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));

    // One run to the end: how many lines the program says on the way, which the kills follow.
    Saved start{3, 3};
    savefile::PrepareSaveFile(data, start.babOpened, start.bantuan);
    apptest::WriteFile(dir / "all.txt", Script(3));
    const auto whole = apptest::RunGame(Args(dir / "all.txt"));
    const int runLines = Count(whole.output, "\n");
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    std::printf("a whole run says %d lines\n", runLines);
    Check(start, whole.output, savefile::ReadSaveFile(data));
    ASSERT_EQ(savefile::ReadSaveFile(data).Get(savefile::kBantuanKey), 0);
    ASSERT_EQ(savefile::ReadSaveFile(data).Get(savefile::kBabOpenedKey), 4);

    for (int kill = 0; kill < kKills && !HasFatalFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        start = NextStart(savefile::ReadSaveFile(data));
        const std::string script = dir / ("run" + std::to_string(kill) + ".txt");
        apptest::WriteFile(script, Script(start.bantuan));
        const std::string outputPath = dir / "output.txt";
        {
            apptest::RunningGame game(Args(script), outputPath);
            ASSERT_TRUE(game.started());
            const int lines = std::uniform_int_distribution<int>(0, runLines)(rng);
            apptest::WaitForOutput(game, outputPath, [lines](const std::string& output) {
                return Count(output, "\n") >= lines;
            });
            game.Kill();
            game.Wait();
        }
        Check(start, ReadFile(outputPath), savefile::ReadSaveFile(data));
    }
}

} // namespace
