/*
 * Tests the SQLite store directly, without a game scene. Stores opened on the fixture's temporary
 * folder report into one shared log, which the tests read to see what was complained about. A
 * store also keeps values in memory, so proof that something reached the disk comes from closing
 * it and opening another. Separate SQLite connections play the part of other programs that
 * inspect, lock or change the file.
 */
#include "platform/storage/SqliteStorage.h"

#include "ProgressionTestKit.h"
#include "support/SaveFile.h"

#include <climits>
#include <fstream>
#include <memory>
#include <sqlite3.h>

namespace progression_test {
namespace {

using platform::storage::SqliteStorage;

class Store : public ::testing::Test {
  protected:
    // The callback writes into the fixture's log, so a store must not outlive the test that opened
    // it.
    std::unique_ptr<SqliteStorage> Open() {
        return std::make_unique<SqliteStorage>(
            folder.path(), [this](const std::string& line) { log.push_back(line); });
    }
    std::filesystem::path File() const { return folder.path() / SqliteStorage::kFileName; }

    /// Runs SQL on the file through a connection of its own, as another program would.
    void Sql(const std::string& sql) { EXPECT_EQ(savefile::RunSql(File().string(), sql), ""); }

    TempFolder folder;
    std::vector<std::string> log;
};

TEST_F(Store, ValuesComeBackInANewStoreAndAMissingKeyDoesNotExist) {
    // Quotes, a semicolon and a comment mark would break or alter a statement that had the key
    // pasted into its text.
    const std::string oddKey = "it's \"odd\"; DROP TABLE saved_values; --ü";
    {
        auto store = Open();
        EXPECT_FALSE(store->Exists("Persistence/bantuan"));
        store->SaveInt("Persistence/bantuan", 2);
        // Saving the same key again replaces the 2, and the zero must still count as an existing
        // value.
        store->SaveInt("Persistence/bantuan", 0);
        store->SaveInt(oddKey, INT32_MIN);
        store->SaveInt("max", INT32_MAX);
    }
    auto again = Open();
    EXPECT_TRUE(again->Exists("Persistence/bantuan"));
    EXPECT_EQ(again->LoadInt("Persistence/bantuan"), 0);
    EXPECT_EQ(again->LoadInt(oddKey), INT32_MIN);
    EXPECT_EQ(again->LoadInt("max"), INT32_MAX);
    EXPECT_FALSE(again->Exists("Persistence/babOpened"));
    EXPECT_TRUE(log.empty());
}

TEST_F(Store, KeepsItsFileInTheFolderWithAWalJournal) {
    auto store = Open();
    store->SaveInt("k", 1);
    EXPECT_TRUE(store->isOpen());
    EXPECT_EQ(store->file(), File());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(Store, ASaveThatFailsIsLoggedAndKeptForTheSession) {
    auto store = Open();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none yet, and the save
    // below would succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SaveInt("Persistence/bantuan", 1);

    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not save \"Persistence/bantuan\""), std::string::npos) << log[0];
    // The other connection still holds the lock, so this 1 comes from memory and not from the
    // file.
    EXPECT_EQ(store->LoadInt("Persistence/bantuan"), 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->SaveInt("Persistence/bantuan", 2);
    // Closing first makes the next line read the 2 from the file.
    store.reset();
    EXPECT_EQ(Open()->LoadInt("Persistence/bantuan"), 2) << "the next save goes through";
}

TEST_F(Store, AStoredValueThatIsNotA32BitIntegerIsIgnored) {
    // This short-lived store creates the table that the INSERT below needs, and closes at the end
    // of the statement.
    Open()->SaveInt("good", 5);
    // 10000000000 is above the 32-bit limit of 2147483647 and 'tiga' is text, so both rows are
    // skipped with one log line each.
    Sql("INSERT INTO saved_values VALUES ('big', 10000000000), ('word', 'tiga')");
    auto store = Open();
    EXPECT_EQ(store->LoadInt("good"), 5);
    EXPECT_FALSE(store->Exists("big"));
    EXPECT_FALSE(store->Exists("word"));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(store->movedAside().empty()) << "the rest of the file is sound";
}

TEST_F(Store, AFolderThatCannotBeMadeLeavesTheValuesForThisSession) {
    // A regular file takes the name of the parent folder, so "data" cannot be created beneath it.
    std::ofstream(folder.path() / "blocked") << "a file where the folder should be";
    SqliteStorage store(folder.path() / "blocked" / "data",
                        [this](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(store.isOpen());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("cannot create the save folder"), std::string::npos) << log[0];
    store.SaveInt("k", 4);
    EXPECT_EQ(store.LoadInt("k"), 4);
    // Still one line: the save without a file adds no second complaint.
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
} // namespace progression_test
