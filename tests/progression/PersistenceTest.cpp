/*
 * Takes saved progress through launches and quits on a real SQLite file in a temporary folder.
 * Quit closes the store and resets the class-wide values, so what the next Launch shows has come
 * from the file or from the defaults. The damaged-save tests spoil a closed file before launching,
 * and the last test lets a second program read and write the folder between launches.
 */
#include "SavedProgressFixture.h"

#include <fstream>
#include <iterator>
#include <sqlite3.h>

namespace progression_test {
namespace {

TEST_F(SavedProgress, FirstLaunchWritesBothKeysAtOnce) {
    Launch();
    // Read while the app is still running, so the defaults did not wait for Quit. A missing key
    // would show as -1.
    EXPECT_EQ(OnDisk(), std::pair(1, 3));
    EXPECT_TRUE(storeLog.empty());
}

TEST_F(SavedProgress, UnlocksAndUsedHintsSurviveARestartButTheSoundSwitchDoesNot) {
    Launch();
    Persistence::babOpened.SetValue(2);
    Persistence::bantuan.SetValue(Persistence::bantuan.Value() - 1);
    Persistence::soundState.SetValue(false);
    Quit();

    Launch();
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 2);
    EXPECT_TRUE(Persistence::soundState.Value());
}

// The language is the player's choice: a launch that never made one writes no key for it.
TEST_F(SavedProgress, TheLanguageChosenIsSavedAndNoneIsWrittenUntilItIs) {
    Launch();
    Quit();
    // This unnamed store closes at the end of the statement, before the next launch opens the
    // file.
    EXPECT_FALSE(SqliteStorage(folder.path()).Exists(Persistence::languageKey));

    Launch();
    Persistence::language.SetValue(Language::English);
    Quit();
    EXPECT_EQ(SqliteStorage(folder.path()).LoadInt(Persistence::languageKey), 1);
    EXPECT_EQ(OnDisk(), std::pair(1, 3)) << "the rest as it was";

    Launch();
    // The test loads the language itself instead of relying on Launch to do it.
    Persistence::LoadLanguage();
    EXPECT_EQ(Persistence::language.Value(), Language::English);
}

TEST_F(SavedProgress, AStoredZeroHintsLoadsAsZero) {
    // Only the hint key exists before this launch: its zero must not be taken for a missing value
    // and become 3, while the absent chapter key still gets its default of 1.
    SqliteStorage(folder.path()).SaveInt(Persistence::bantuanKey, 0);
    Launch();
    EXPECT_EQ(Persistence::bantuan.Value(), 0);
    EXPECT_EQ(Persistence::babOpened.Value(), 1);
    Quit();
    EXPECT_EQ(OnDisk(), std::pair(1, 0));
}

TEST_F(SavedProgress, TheGameSceneSavesAChapterUnlockForTheMenu) {
    // Launch would build a scene with nothing but Persistence, so this one is put together by
    // hand. The store comes first because the harness is handed a plain pointer to it.
    store = std::make_unique<SqliteStorage>(folder.path());
    h = std::make_unique<harness::GameHarness>(base::Vec2{1080, 1920}, store.get());
    const LevelRegistry levels = ProbeRegistry();
    // Level 20 is the last of chapter 1, so NextLevel crosses into chapter 2 and unlocks it.
    LaunchSettings::startLevel = 20;
    h->Build([&](engine::Scene& scene) {
        BuildMainScene(scene, levels, MainSceneContent::ProgressionOnly);
    });
    h->Frames(1);
    LevelManager::Instance()->NextLevel();
    Quit();

    Launch(); // the menu's own Persistence object reloads
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
}

// --- damaged save files ------------------------------------------------------------------

struct Damage {
    const char* name;
    // Called on a closed save file that holds chapter 3 and zero hints.
    void (*apply)(const fs::path& file);
    bool aDatabaseStill = false; ///< set aside as SQLite opened it, its rows kept
};

void WriteGarbage(const fs::path& file) {
    // Truncating leaves nothing of the database; 400 times 20 characters make 8000 bytes of plain
    // text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 400; ++i)
        out << "bukan file simpanan ";
}

void CutInHalf(const fs::path& file) {
    // The first half keeps SQLite's header, so the file still begins like a database although its
    // later pages are gone.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void PutAFolderInItsPlace(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
    // The file inside lets the test see that the folder was moved with its contents.
    std::ofstream(file / "inside.txt") << "kept";
}

// Another program's table under the game's name: nothing of the game's could ever be saved.
void PutAnotherProgramsTableThere(const fs::path& file) {
    // The game's own table has to go first, or CREATE TABLE would fail on the name already in use.
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE saved_values (name TEXT, data BLOB); INSERT INTO saved_values "
                 "VALUES ('skor', x'00ff')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The other program's row, as SQLite reads it (opening it switched its journal, no more).
std::string AnotherProgramsRow(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* row = nullptr;
    // Stays empty if any step below fails, so the caller's comparison fails too.
    std::string name;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT name FROM saved_values", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW)
        name = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // Finalizing comes before closing, because sqlite3_close refuses while a statement is open; a
    // null statement is accepted.
    sqlite3_finalize(row);
    sqlite3_close(db);
    return name;
}

class DamagedSave : public SavedProgress, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, LoadsTheDefaultsAndKeepsTheDamagedFileAside) {
    {
        // The inner scope closes this store before the file is damaged. Its values, 3 and 0,
        // differ from the defaults 1 and 3, so old values slipping through would be noticed.
        SqliteStorage earlier(folder.path());
        earlier.SaveInt(Persistence::babOpenedKey, 3);
        earlier.SaveInt(Persistence::bantuanKey, 0);
    }
    GetParam().apply(File());
    // Taken before the launch can touch the file; it stays empty when a folder is in its place,
    // which picks the check below.
    const std::string damaged = fs::is_regular_file(File()) ? Contents(File()) : "";

    Launch();

    EXPECT_EQ(Persistence::babOpened.Value(), 1);
    EXPECT_EQ(Persistence::bantuan.Value(), 3);
    ASSERT_EQ(storeLog.size(), 1u);
    EXPECT_NE(storeLog[0].find("moved it aside to " + store->movedAside().string()),
              std::string::npos)
        << storeLog[0];
    const fs::path aside = store->movedAside();
    ASSERT_TRUE(fs::exists(aside));
    // A folder is known by its inner file and a foreign database by its row, since opening it
    // changed its bytes. Other damage must be kept byte for byte.
    if (damaged.empty())
        EXPECT_EQ(Contents(aside / "inside.txt"), "kept");
    else if (GetParam().aDatabaseStill)
        EXPECT_EQ(AnotherProgramsRow(aside), "skor");
    else
        EXPECT_EQ(Contents(aside), damaged);
    Quit();
    EXPECT_EQ(OnDisk(), std::pair(1, 3)) << "the new file works";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    ::testing::Values(Damage{"GarbageBytes", &WriteGarbage}, Damage{"TruncatedFile", &CutInHalf},
                      Damage{"FolderInItsPlace", &PutAFolderInItsPlace},
                      Damage{"AnotherProgramsTable", &PutAnotherProgramsTableThere, true}),
    [](const auto& row) { return std::string(row.param.name); });

// --- a second program on the same folder -------------------------------------------------

TEST_F(SavedProgress, AnotherProgramReadsWhatThisOneSavedAndTheOtherWayRound) {
    Launch();
    Persistence::babOpened.SetValue(3);
    Persistence::bantuan.SetValue(1);
    Quit();
    EXPECT_EQ(RunProbe(folder.path(), "show"), "babOpened=3 bantuan=1\n");

    // The probe writes values unlike the 3 and 1 saved above, so the launch cannot pass on old
    // ones.
    EXPECT_EQ(RunProbe(folder.path(), "set 2 0"), "babOpened=2 bantuan=0\n");
    Launch();
    EXPECT_EQ(Persistence::babOpened.Value(), 2);
    EXPECT_EQ(Persistence::bantuan.Value(), 0);
}

} // namespace
} // namespace progression_test
