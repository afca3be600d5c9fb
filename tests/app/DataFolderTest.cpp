// One game at a time on a data folder. Two programs started on one folder, each spending a
// hint and opening the ending's chapter, never cost each other's progress: the first holds the
// folder; a second says so in one line and on screen, and closes without touching it. Once
// the first has ended, even killed, the folder is free for the next.
//
// Each step waits on what the programs log, never on the clock: the game says it holds the
// folder before it opens anything in it, and logs the new chapter once it has saved it.

#include "RunProgram.h"
#include "support/SaveFile.h"
#include "support/SolutionRows.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

using apptest::Count;
using apptest::ReadFile;
using apptest::RunningGame;
using apptest::WaitForOutput;

constexpr const char* kHolds = "held by this program until it ends";
constexpr const char* kInUse = "another Wobblewit is already playing on";
constexpr const char* kPlaying = "scene: started";
constexpr const char* kUnlocked = "[wobblewit] 4\n";
constexpr const char* kHintLine = "Canvas/UIView/BottomBar/BantuanButton";
constexpr const char* kCloseLine = "Canvas/UIView/Bantuan/Panel/Sip";
constexpr const char* kLanjutLine = "Canvas/UIView/Win/Panel/Lanjut";

bool Has(const std::string& output, const std::string& what) {
    return output.find(what) != std::string::npos;
}

/// A hint spent and shut, then level 60 answered and continued, which opens chapter 4; then
/// the program plays on until it is told to stop.
std::string Script() {
    std::string text =
        std::string("wait 0.05\ntap ") + kHintLine + "\nwait 0.05\ntap " + kCloseLine + "\n";
    std::istringstream answer(solutions::ReadScript(60, false)->text);
    for (std::string line; std::getline(answer, line);) {
        text += line + "\n";
        if (line.find(kLanjutLine) != std::string::npos) break;
    }
    return text + "wait 86400\n";
}

enum class Start { WhileTheFirstPlays, Together, AfterTheFirstWasKilled };

struct Pair {
    const char* name;
    Start start;
    int hintsLeft; ///< of the three stored: each program that plays spends one
    friend void PrintTo(const Pair& row, std::ostream* os) { *os << row.name; }
};

/// One of the two programs and its output.
struct Program {
    std::string output;
    std::unique_ptr<RunningGame> game;
    std::string Follow(const std::function<bool(const std::string&)>& done) {
        return WaitForOutput(*game, output, done);
    }
};

class TwoPrograms : public ::testing::TestWithParam<Pair> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(savefile::PrepareSaveFile(data, 3, 3).empty());
        apptest::WriteFile(dir / "script.txt", Script());
    }
    Program& Launch(Program& p, const std::string& name) {
        p.output = dir / (name + ".txt");
        p.game = std::make_unique<RunningGame>(
            std::vector<std::string>{"--level", "60", "--input", dir / "script.txt", "--data-dir",
                                     data, "--frames", "100000000", "--size", "135x240", "--ads",
                                     "never", "--mute"},
            p.output);
        EXPECT_TRUE(p.game->started());
        return p;
    }
    /// Until the program has the folder (or, where nothing holds folders, plays on it) or is
    /// refused it.
    static std::string Settled(Program& p) {
        return p.Follow([](const std::string& o) {
            return Has(o, kHolds) || Has(o, kPlaying) || Has(o, kInUse);
        });
    }
    /// The program holding the folder finishes its play and quits as a closed window does.
    static void PlayOutAndQuit(Program& p, const std::string& done) {
        const std::string output = p.Follow([&](const std::string& o) { return Has(o, done); });
        EXPECT_TRUE(Has(output, done)) << output;
        p.game->Terminate();
        EXPECT_EQ(p.game->Wait(), 0) << ReadFile(p.output);
    }
    /// A second program: it says so once, shows no game and leaves the folder alone.
    void ExpectRefused(Program& p) {
        const std::string output = p.Follow([](const std::string& o) { return Has(o, kPlaying); });
        if (!p.game->Ended()) p.game->Terminate();
        EXPECT_EQ(p.game->Wait(), 3) << output;
        EXPECT_EQ(Count(output, kInUse), 1) << output;
        EXPECT_EQ(Count(output, "storage:"), 0) << "it opened the store\n" << output;
        EXPECT_FALSE(Has(output, kHintLine)) << "it played\n" << output;
    }

    apptest::ScratchDir dir;
    const std::string data = dir / "data";
};

TEST_P(TwoPrograms, NeverCostEachOthersProgress) {
    Program first, second;
    std::string holder;
    switch (GetParam().start) {
    case Start::WhileTheFirstPlays:
        Settled(Launch(first, "first"));
        Launch(second, "second");
        ExpectRefused(second);
        PlayOutAndQuit(first, kUnlocked);
        holder = ReadFile(first.output);
        break;
    case Start::Together: {
        Launch(first, "first");
        Launch(second, "second");
        const bool firstHolds = !Has(Settled(first), kInUse);
        const bool secondHolds = !Has(Settled(second), kInUse);
        ASSERT_NE(firstHolds, secondHolds) << "exactly one of them plays";
        Program& playing = firstHolds ? first : second;
        ExpectRefused(firstHolds ? second : first);
        PlayOutAndQuit(playing, kUnlocked);
        holder = ReadFile(playing.output);
        break;
    }
    case Start::AfterTheFirstWasKilled:
        Launch(first, "first");
        EXPECT_TRUE(
            Has(first.Follow([](const std::string& o) { return Has(o, kUnlocked); }), kUnlocked));
        first.game->Kill();
        first.game->Wait();
        Launch(second, "second");
        EXPECT_TRUE(Has(Settled(second), kHolds)) << "the killed program let go of the folder";
        PlayOutAndQuit(second, kLanjutLine);
        holder = ReadFile(second.output);
        break;
    }
    EXPECT_TRUE(Has(holder, kHolds)) << holder;
    EXPECT_TRUE(Has(ReadFile(data + "/wobblewit.log"), kHolds))
        << "the log in the folder is the holder's own";
    const savefile::SaveFileState saved = savefile::ReadSaveFile(data);
    EXPECT_EQ(saved.integrity, "ok");
    EXPECT_EQ(saved.Get(savefile::kBabOpenedKey), 4) << "the chapter opened is kept";
    EXPECT_EQ(saved.Get(savefile::kBantuanKey), GetParam().hintsLeft) << "every hint spent counts";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TwoPrograms,
    ::testing::Values(Pair{"SecondWhileTheFirstPlays", Start::WhileTheFirstPlays, 2},
                      Pair{"BothTogether", Start::Together, 2},
                      Pair{"SecondAfterTheFirstWasKilled", Start::AfterTheFirstWasKilled, 1}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
