#pragma once

// Launches of the app on one data folder, each with its own store, and a second program on
// the same folder, run as this user or as one who cannot write it.

#include "ProgressionTestKit.h"
#include "platform/storage/SqliteStorage.h"
#include "support/SaveFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace progression_test {

using platform::storage::SqliteStorage;
namespace fs = std::filesystem;

/// Launches of the app on one data folder: each has its own store, engine and scene.
class SavedProgress : public FreshRun {
  protected:
    void Launch() {
        h.reset();
        store = std::make_unique<SqliteStorage>(
            folder.path(), [this](const std::string& line) { storeLog.push_back(line); });
        h = std::make_unique<harness::GameHarness>(base::Vec2{1080, 1920}, store.get());
        h->Build([](engine::Scene& scene) {
            scene.CreateRoot("Managers").AddChild("Persistence").AddComponent<Persistence>();
        });
        h->Frames(1);
    }
    /// The app ends; the next launch starts with class-wide values at their defaults.
    void Quit() {
        h.reset();
        store.reset();
        Persistence::ResetForTests();
    }
    /// What a store opened now finds under both keys (-1 for a missing key).
    std::pair<int, int> OnDisk() {
        SqliteStorage reader(folder.path(), [](const std::string&) {});
        auto read = [&](const char* key) { return reader.Exists(key) ? reader.LoadInt(key) : -1; };
        return {read(Persistence::babOpenedKey), read(Persistence::bantuanKey)};
    }
    fs::path File() const { return folder.path() / SqliteStorage::kFileName; }
    /// Runs `sql` on the save file as another program would, and closes it.
    void Sql(const std::string& sql) { EXPECT_EQ(savefile::RunSql(File().string(), sql), ""); }
    /// The store's log lines that say `words`.
    int LinesWith(const std::string& words) const {
        return static_cast<int>(std::count_if(storeLog.begin(), storeLog.end(), [&](auto& l) {
            return l.find(words) != std::string::npos;
        }));
    }

    void TearDown() override {
        Quit();
        FreshRun::TearDown();
    }

    TempFolder folder;
    std::vector<std::string> storeLog;
    std::unique_ptr<SqliteStorage> store;
    std::unique_ptr<harness::GameHarness> h;
};

/// Runs the storage probe (a second program) on the folder; its log lines come along.
/// `as` is put before the program (a `setpriv` call that runs it as another user).
inline std::string RunProbe(const fs::path& folder, const std::string& arguments,
                            const std::string& as = "", bool withLog = false) {
    const std::string command = as + std::string(WOBBLEWIT_STORAGE_PROBE) + " '" + folder.string() +
                                "' " + arguments + (withLog ? " 2>&1" : " 2>/dev/null");
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return output;
}

} // namespace progression_test
