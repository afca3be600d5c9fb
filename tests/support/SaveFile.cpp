/*
 * Reads, alters and prepares the game's save file from outside the game. ReadSaveFile copies the
 * database and its side files, checks the copy and only then collects its values, while RunSql
 * works on the file itself and PrepareSaveFile goes through SqliteStorage. SQLite's errors come
 * back as text instead of being thrown.
 */
#include "SaveFile.h"

#include "platform/storage/SqliteStorage.h"

#include <filesystem>
#include <sqlite3.h>
#include <stdlib.h>

namespace savefile {

namespace {

/// The first column of every row the statement gives.
std::string Rows(sqlite3* db, const char* sql, std::map<std::string, long long>* values) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string first;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // With a map, the statement must give two columns, a text key and an integer. Without one,
        // only the first row's text is kept.
        if (values && text)
            (*values)[text] = sqlite3_column_int64(stmt, 1);
        else if (first.empty() && text)
            first = text;
    }
    // An error partway replaces any text found, and is copied before the statement is finalized.
    // Rows already put in the map stay there.
    if (rc != SQLITE_DONE) first = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return first;
}

} // namespace

std::string RunSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string why;
    // Opening creates the file if it is missing. The handle is closed below even after a failed
    // open, since SQLite may still have allocated one.
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        why = std::string("cannot open it: ") + sqlite3_errmsg(db);
    } else {
        char* error = nullptr;
        // Execution stops at the first failing statement; earlier ones keep their effect unless
        // the SQL put them in a transaction.
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            why = error ? error : "it failed";
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return why;
}

long long SaveFileState::Get(const std::string& key, long long fallback) const {
    const auto it = values.find(key);
    // With the default fallback a stored -1 looks like a missing key; look in `values` to tell
    // them apart.
    return it == values.end() ? fallback : it->second;
}

// A copy is opened, so that whatever SQLite does on opening (replaying the journal a killed
// program left) is left for the game's next launch to do on the file itself.
SaveFileState ReadSaveFile(const std::string& dataDir) {
    namespace fs = std::filesystem;
    SaveFileState state;
    const fs::path file = fs::path(dataDir) / platform::storage::SqliteStorage::kFileName;
    std::error_code ec;
    // The error-code form makes a missing folder read as "not present" instead of throwing.
    state.present = fs::is_regular_file(file, ec);
    if (!state.present) return state;
    // mkdtemp writes the chosen name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/wobblewit-save-copy-XXXXXX";
    const fs::path scratch = mkdtemp(pattern) ? fs::path(pattern) : fs::temp_directory_path();
    const fs::path copy = scratch / file.filename();
    // Recent writes may exist only in the -wal file, so the main file alone could show old values.
    // The copies keep matching names because SQLite finds side files by name.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix, ec))
            fs::copy_file(file.string() + suffix, copy.string() + suffix, ec);
    sqlite3* db = nullptr;
    // Without the create flag a failed copy gives an error, not a new empty database. Write access
    // lets SQLite recover the copied journal.
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.integrity = db ? sqlite3_errmsg(db) : "cannot open";
    } else {
        state.integrity = Rows(db, "PRAGMA integrity_check", nullptr);
        // A damaged file leaves `values` empty, so check `integrity` before trusting a fallback
        // from Get.
        if (state.integrity == "ok") Rows(db, "SELECT key, value FROM saved_values", &state.values);
    }
    sqlite3_close(db);
    fs::remove_all(scratch, ec);
    return state;
}

std::vector<std::string> PrepareSaveFile(const std::string& dataDir, int babOpened, int bantuan) {
    std::vector<std::string> log;
    {
        // The inner scope destroys the store before `log` is returned, so the file is released and
        // the callback's reference never outlives the list.
        platform::storage::SqliteStorage store(
            dataDir, [&log](const std::string& line) { log.push_back(line); });
        store.SaveInt(kBabOpenedKey, babOpened);
        store.SaveInt(kBantuanKey, bantuan);
    }
    return log;
}

} // namespace savefile
