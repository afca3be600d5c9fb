// A good save file is never set aside: one that another program holds, one that cannot be
// written and one made by hand all keep the player's values.

#include "SavedProgressFixture.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace progression_test {
namespace {

/// A save file made earlier, as it lies on the device: chapter 3 unlocked, two hints left.
constexpr std::pair<int, int> kEarlier{3, 2};

class GoodSave : public SavedProgress {
  protected:
    /// The earlier save, left in the journal mode it was written with.
    void SaveEarlier(const std::string& journal) {
        Sql("PRAGMA journal_mode=" + journal +
            "; CREATE TABLE saved_values (key TEXT PRIMARY "
            "KEY NOT NULL, value INTEGER NOT NULL); INSERT INTO saved_values VALUES ('" +
            std::string(Persistence::babOpenedKey) + "', 3), ('" + Persistence::bantuanKey +
            "', 2)");
    }
    /// Nothing in the folder but the save file and its journals.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().find("damaged") != std::string::npos)
                aside.push_back(entry.path().filename().string());
        return aside;
    }
    /// Another program's hold on the file (HeldSave, FreedSave), let go of at the latest when
    /// the test ends.
    void LetGo() {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        other = nullptr;
    }
    void TearDown() override {
        if (other) LetGo();
        SavedProgress::TearDown();
    }
    sqlite3* other = nullptr;
};

// --- held by another program ------------------------------------------------------------

struct Hold {
    const char* name;
    const char* journal;
    const char* sql;     ///< what the other program runs and keeps open
    bool valuesReadable; ///< whether its lock still lets a reader in
};

class HeldSave : public GoodSave, public ::testing::WithParamInterface<Hold> {
  protected:
    void TakeTheLock() {
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(other, GetParam().sql, nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
};

TEST_P(HeldSave, IsReadWhereTheLockLetsAndSavesOnceItIsFree) {
    SaveEarlier(GetParam().journal);
    TakeTheLock();

    Launch();
    const bool readable = GetParam().valuesReadable;
    EXPECT_EQ(Persistence::babOpened.Value(), readable ? 3 : 1);
    EXPECT_EQ(Persistence::bantuan.Value(), readable ? 2 : 3);
    EXPECT_EQ(LinesWith("is in use by another program"), 1);
    EXPECT_EQ(LinesWith("damaged"), 0);
    EXPECT_TRUE(SetAside().empty());

    Persistence::bantuan.SetValue(Persistence::bantuan.Value() - 1); // a hint spent meanwhile
    LetGo();
    Quit();

    // A hint spent lands on the stored values, whether or not they could be read when it was.
    EXPECT_EQ(OnDisk(), std::pair(3, 1));
    EXPECT_TRUE(SetAside().empty());
}

TEST_P(HeldSave, TheStoredValuesComeBackAtTheNextSceneOnceTheLockIsGone) {
    SaveEarlier(GetParam().journal);
    TakeTheLock();
    Launch();
    // Released only after the launch, so the first read met the lock and the next one does not.
    LetGo();

    // the menu's own Persistence object reads the store again
    h->Build([](engine::Scene& scene) {
        scene.CreateRoot("Managers").AddChild("Persistence").AddComponent<Persistence>();
    });
    h->Frames(1);
    EXPECT_EQ(Persistence::babOpened.Value(), 3);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);
    // Saving must work again too: the new 4 lands and the 2 just read stays beside it.
    Persistence::babOpened.SetValue(4);
    Quit();
    EXPECT_EQ(OnDisk(), std::pair(4, 2));
}

// With a rollback journal, BEGIN EXCLUSIVE shuts readers out while BEGIN IMMEDIATE stops only
// writers. In WAL mode BEGIN EXCLUSIVE still lets readers in, so the last row uses exclusive
// locking mode: its UPDATE changes no value but makes the connection take the lock, which survives
// the COMMIT. The final BEGIN gives LetGo a transaction to commit.
INSTANTIATE_TEST_SUITE_P(
    Locks, HeldSave,
    ::testing::Values(Hold{"RollbackExclusive", "DELETE", "BEGIN EXCLUSIVE", false},
                      Hold{"RollbackImmediate", "DELETE", "BEGIN IMMEDIATE", true},
                      Hold{"WalExclusive", "WAL", "BEGIN EXCLUSIVE", true},
                      Hold{"WalExclusiveLockingMode", "WAL",
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE saved_values SET value = value; COMMIT; BEGIN",
                           false}),
    [](const auto& row) { return std::string(row.param.name); });

// --- freed while play goes on from the defaults -----------------------------------------

/// What the player does while another program keeps the stored values from being read.
struct Meanwhile {
    const char* name;
    std::vector<int> chapters, hints; ///< the values play sets, in order
    std::pair<int, int> after;        ///< chapter and hints once the stored values are in
    int afterOneMoreHint;             ///< hints once the player spends one more after that
    friend void PrintTo(const Meanwhile& row, std::ostream* os) { *os << row.name; }
};

/// When the game learns that the file is free.
enum class Comeback { NextSave, NextScene, Quit };

class FreedSave : public GoodSave, public ::testing::WithParamInterface<Meanwhile> {
  protected:
    /// The earlier save, held where no reader gets in, and the game launched on it.
    void LaunchHeld() {
        std::error_code ec;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(File().string() + suffix, ec);
        SaveEarlier("DELETE");
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        Launch();
        ASSERT_EQ(Persistence::babOpened.Value(), 1) << "the stored values cannot be read yet";
        ASSERT_EQ(Persistence::bantuan.Value(), 3);
    }
    void Play() {
        for (int chapter : GetParam().chapters)
            Persistence::babOpened.SetValue(chapter);
        for (int hints : GetParam().hints)
            Persistence::bantuan.SetValue(hints);
    }
    /// What the game plays with once it knows, and what the file holds after it quits.
    std::pair<std::pair<int, int>, std::pair<int, int>> ComeBack(Comeback when) {
        if (when == Comeback::NextSave)
            Persistence::bantuan.SetValue(Persistence::bantuan.Value() - 1);
        if (when == Comeback::NextScene) {
            h->Build([](engine::Scene& scene) {
                scene.CreateRoot("Managers").AddChild("Persistence").AddComponent<Persistence>();
            });
            h->Frames(1);
        }
        const std::pair<int, int> playing{Persistence::babOpened.Value(),
                                          Persistence::bantuan.Value()};
        Quit();
        return {playing, OnDisk()};
    }
};

TEST_P(FreedSave, TheStoredValuesHoldAndWhatThePlayerDidMeanwhileLandsOnThem) {
    const Meanwhile& row = GetParam();
    for (Comeback when : {Comeback::NextSave, Comeback::NextScene, Comeback::Quit}) {
        SCOPED_TRACE(when == Comeback::NextSave    ? "at the next save"
                     : when == Comeback::NextScene ? "at the next scene"
                                                   : "at quitting");
        LaunchHeld();
        Play();
        LetGo();
        const auto [playing, stored] = ComeBack(when);
        const std::pair<int, int> expected = when == Comeback::NextSave
                                                 ? std::pair(row.after.first, row.afterOneMoreHint)
                                                 : row.after;
        if (when != Comeback::Quit) {
            EXPECT_EQ(playing, expected) << "what the game plays with";
        }
        EXPECT_EQ(stored, expected) << "what the file holds";
        EXPECT_TRUE(SetAside().empty());
    }
}

// The player's choice of language, made while the file was held, is the one kept once it is
// free, over the language the file held.
TEST_F(GoodSave, ALanguageChosenWhileTheFileWasHeldIsKeptOnceItIsFree) {
    SaveEarlier("DELETE");
    Sql(std::string("INSERT INTO saved_values VALUES ('") + Persistence::languageKey + "', 0)");
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Launch();
    Persistence::language.SetValue(Language::English);
    LetGo();
    h->Build([](engine::Scene& scene) {
        scene.CreateRoot("Managers").AddChild("Persistence").AddComponent<Persistence>();
    });
    h->Frames(1);
    Quit();
    EXPECT_EQ(SqliteStorage(folder.path()).LoadInt(Persistence::languageKey), 1);
    EXPECT_EQ(OnDisk(), std::pair(3, 2)) << "the stored progress holds";
}

// The file holds chapter 3 and two hints; play began on chapter 1 and three hints.
INSTANTIATE_TEST_SUITE_P(
    Play, FreedSave,
    ::testing::Values(Meanwhile{"NothingDone", {}, {}, {3, 2}, 1},
                      Meanwhile{"AHintSpent", {}, {2}, {3, 1}, 0},
                      Meanwhile{"MoreHintsSpentThanStored", {}, {2, 1}, {3, 0}, 0},
                      Meanwhile{"ChaptersOpenedPastTheStoredOne", {2, 3, 4}, {}, {4, 2}, 1},
                      Meanwhile{"AChapterOpenedBelowTheStoredOne", {2}, {}, {3, 2}, 1},
                      Meanwhile{"StockSpentAndRefilled", {}, {2, 1, 0, 3}, {3, 3}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// --- cannot be written ------------------------------------------------------------------

struct Lockdown {
    const char* name;
    const char* journal;
    // SQLite creates its journal files beside the database, so the folder's permissions matter as
    // well as the file's.
    bool folderWritable;
};

/// The file, and the folder too where the case says so, cannot be written by the player. As
/// root, who may write anything, the player is another user.
class UnwritableSave : public GoodSave, public ::testing::WithParamInterface<Lockdown> {
  protected:
    void SetUp() override {
        GoodSave::SetUp();
        // The save has to be made before the permissions are taken away.
        SaveEarlier(GetParam().journal);
        // Permission bits do not hold root back, so the probe then runs under another user id and
        // the last octal digit applies to it: 0644 lets it read but not write. Otherwise the
        // test's own user owns the file and 0444 has the same effect.
        const bool root = geteuid() == 0;
        if (root) player = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        chmod(File().c_str(), root ? 0644 : 0444);
        chmod(folder.path().c_str(), GetParam().folderWritable ? 0777 : (root ? 0755 : 0555));
    }
    void TearDown() override {
        // Removing files needs write permission on their folder, so it is restored before the base
        // class tears down.
        chmod(folder.path().c_str(), 0700);
        GoodSave::TearDown();
    }
    std::string player;
};

TEST_P(UnwritableSave, IsReadLeftAloneAndSaysOnceWhySavesWaitAndAtTheEndThatTheyNeverLanded) {
    EXPECT_EQ(RunProbe(folder.path(), "show", player), "babOpened=3 bantuan=2\n");

    const std::string run = RunProbe(folder.path(), "set 4 0", player, true);
    EXPECT_NE(run.find("babOpened=4 bantuan=0"), std::string::npos) << "play goes on\n" << run;
    const std::string waiting = "cannot be written", never = "could not be saved: the save file "
                                                             "stayed read-only";
    EXPECT_NE(run.find(waiting), std::string::npos) << run;
    EXPECT_EQ(run.find(waiting), run.rfind(waiting)) << "said once\n" << run;
    EXPECT_NE(run.find(never), std::string::npos) << run;
    EXPECT_EQ(run.find(never), run.rfind(never)) << "said once\n" << run;
    EXPECT_EQ(run.find("could not be read"), std::string::npos) << run;
    EXPECT_EQ(run.find("damaged"), std::string::npos) << run;

    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(OnDisk(), kEarlier);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableSave,
                         ::testing::Values(Lockdown{"RollbackFile", "DELETE", true},
                                           Lockdown{"WalFile", "WAL", true},
                                           Lockdown{"WalFolder", "WAL", false},
                                           Lockdown{"RollbackFolder", "DELETE", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- made by hand -----------------------------------------------------------------------

TEST_F(GoodSave, ATableMadeByHandWithoutAPrimaryKeyIsReadAndSavedTo) {
    // Without a primary key the table itself does not prevent two rows for one key, so saving
    // cannot lean on that constraint. The row for bantuan is left out, which is why its default of
    // 3 is expected.
    Sql("CREATE TABLE saved_values (key TEXT, value INTEGER); INSERT INTO saved_values VALUES "
        "('" +
        std::string(Persistence::babOpenedKey) + "', 2)");
    Launch();
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 3);
    // This value has no row yet while the next one has, so both adding and replacing are covered.
    Persistence::bantuan.SetValue(1);
    Persistence::babOpened.SetValue(3);
    Quit();
    // The streamed part is evaluated only on failure, when the log has at least one line, so
    // front() is not called on an empty log.
    EXPECT_TRUE(storeLog.empty()) << storeLog.front();
    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(OnDisk(), std::pair(3, 1));
}

TEST_F(GoodSave, AnotherProgramsDatabaseKeepsItsTablesAndTakesTheGamesBesideThem) {
    // The file is a valid database without saved_values, so the game starts from its defaults and
    // must add its own table.
    Sql("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('ani', 9)");
    Launch();
    EXPECT_EQ(Persistence::babOpened.Value(), 1);
    EXPECT_EQ(Persistence::bantuan.Value(), 3);
    Persistence::babOpened.SetValue(2);
    Quit();
    EXPECT_TRUE(storeLog.empty()) << storeLog.front();
    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(OnDisk(), std::pair(2, 3));
    sqlite3* db = nullptr;
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT points FROM scores", -1, &row, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(row, 0), 9) << "the other program's row is still there";
    // The statement is finalized first, because sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(row);
    sqlite3_close(db);
}

} // namespace
} // namespace progression_test
