// Hundreds of SIGKILLs into a program that saves as fast as the store lets it: the storage
// probe spends hints, earns them back and unlocks chapters through the game's Persistence on
// the real store, saying each save before and after it. Each kill comes the moment it has said
// a number of lines drawn at random, so it often lands inside a save; after each one the file
// must pass SQLite's integrity check, open cleanly for the next program and hold, for each key,
// the last value saved or the one being saved.

#include "ProgressionTestKit.h"
#include "platform/storage/SqliteStorage.h"
#include "support/SaveFile.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace progression_test {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
/// The most lines the probe says before its kill: past the third of its chapter unlocks, so
/// that most kills come after one. Kills follow the probe's lines, not the clock, so a busy
/// machine moves them no more than an idle one.
constexpr int kMostLines = 40;

std::string Slurp(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The probe churning on the folder, killed as soon as it has said `lines` lines (or more, when
/// they come together); what it said on stdout, all of it, and its stderr.
std::pair<std::string, std::string> ChurnAndKill(const fs::path& folder, const fs::path& scratch,
                                                 int lines) {
    const std::string err = (scratch / "err.txt").string();
    std::string program = WOBBLEWIT_STORAGE_PROBE, where = folder.string(), mode = "churn";
    char* argv[] = {program.data(), where.data(), mode.data(), nullptr};
    int said[2];
    if (pipe(said) != 0) return {"", "no pipe for the probe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], 1);
    posix_spawn_file_actions_addclose(&actions, said[0]);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(said[1]);
    std::string out;
    char buffer[4096];
    bool killed = !started;
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<size_t>(got));
        if (!killed && std::count(out.begin(), out.end(), '\n') >= lines) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(said[0]);
    if (!started) return {"", "could not start " + program};
    int status = 0;
    waitpid(pid, &status, 0);
    return {out, Slurp(err)};
}

/// For each key, the values the file may hold after the kill: the last one saved (or the
/// one stored before the probe started) and the one whose save was under way.
std::map<std::string, std::vector<long long>> Allowed(const std::string& said,
                                                      const savefile::SaveFileState& before) {
    std::map<std::string, std::vector<long long>> allowed;
    for (const char* key : {Persistence::babOpenedKey, Persistence::bantuanKey})
        allowed[key] = {before.Get(key)};
    std::istringstream lines(said);
    for (std::string word, key; lines >> word;) {
        long long value = 0;
        if (word == "start") {
            lines >> key >> key; // the values it loaded, already known
            continue;
        }
        if (!(lines >> key >> value) || !allowed.count(key)) break; // the kill cut the line
        if (word == "saving") allowed[key] = {allowed[key].front(), value};
        if (word == "saved") allowed[key] = {value};
    }
    return allowed;
}

TEST(StoreUnderKill, EveryKillLeavesAGoodFileWithTheLastSaveOrTheOneUnderWay) {
    TempFolder folder, scratch;
    const std::uint32_t seed = std::random_device{}();
    std::mt19937 rng(seed);
    std::printf("kill moments from seed %u\n", seed);
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::uniform_int_distribution<int> lines(1, kMostLines);
    int savesSeen = 0, unlocksSeen = 0, killsInASave = 0;

    for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        savefile::SaveFileState before = savefile::ReadSaveFile(folder.path().string());
        // Once every chapter is open there is nothing left to unlock: an older save comes back.
        if (!before.present || before.Get(Persistence::babOpenedKey) >= 4) {
            const auto opening = savefile::PrepareSaveFile(folder.path().string(), 1, 3);
            ASSERT_TRUE(opening.empty()) << opening.front();
            before = savefile::ReadSaveFile(folder.path().string());
        }
        const auto [said, complained] = ChurnAndKill(folder.path(), scratch.path(), lines(rng));
        EXPECT_EQ(complained, "") << "the store did not open cleanly after the last kill";

        const savefile::SaveFileState after = savefile::ReadSaveFile(folder.path().string());
        ASSERT_TRUE(after.present);
        ASSERT_EQ(after.integrity, "ok");
        for (const auto& [key, values] : Allowed(said, before)) {
            const long long held = after.Get(key);
            EXPECT_NE(std::find(values.begin(), values.end(), held), values.end())
                << key << " holds " << held << "\nthe probe said:\n"
                << said.substr(said.size() > 400 ? said.size() - 400 : 0);
        }
        savesSeen += static_cast<int>(std::count(said.begin(), said.end(), '\n')) / 2;
        killsInASave +=
            said.rfind("saving") != std::string::npos && said.rfind("saving") > said.rfind("saved");
        unlocksSeen += after.Get(Persistence::babOpenedKey) > before.Get(Persistence::babOpenedKey);
    }
    std::printf("%d kills: %d saves made, %d kills inside a save, %d after an unlock\n", kKills,
                savesSeen, killsInASave, unlocksSeen);
    EXPECT_GT(unlocksSeen, kKills / 10) << "the kills came too early to catch unlocks";
}

} // namespace
} // namespace progression_test
