/*
 * Reads a save file directly through SQLite, and fills one through the engine's own storage class.
 * ReadSaveFile checks that the file exists, opens it and runs the integrity check, and loads the
 * values only when the result is "ok"; a failed open or check leaves its message in integrity.
 */
#include "SaveFile.h"

#include "platform/storage/SqliteStorage.h"

#include <filesystem>
#include <sqlite3.h>

namespace apptest {

namespace {

/// The first column of every row the statement gives.
std::string Rows(sqlite3* db, const char* sql, std::map<std::string, long long>* values) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string first;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // With a map, the row's first two columns become an entry; without one, the first
        // non-empty text is kept.
        if (values && text)
            (*values)[text] = sqlite3_column_int64(stmt, 1);
        else if (first.empty() && text)
            first = text;
    }
    if (rc != SQLITE_DONE) first = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return first;
}

} // namespace

long long SaveFileState::Get(const std::string& key, long long fallback) const {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

SaveFileState ReadSaveFile(const std::string& dataDir) {
    SaveFileState state;
    const std::string file =
        (std::filesystem::path(dataDir) / engine::storage::SqliteStorage::kFileName).string();
    std::error_code ec;
    state.present = std::filesystem::is_regular_file(file, ec);
    if (!state.present) return state;
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error, and write access lets SQLite roll back a
    // transaction that a killed process left behind.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.integrity = db ? sqlite3_errmsg(db) : "cannot open";
    } else {
        state.integrity = Rows(db, "PRAGMA integrity_check", nullptr);
        if (state.integrity == "ok") Rows(db, "SELECT key, value FROM saved_values", &state.values);
    }
    // SQLite can hand back a handle even when opening fails, so both paths close it; null is
    // accepted.
    sqlite3_close(db);
    return state;
}

void PrepareSaveFile(const std::string& dataDir, int babOpened, int bantuan) {
    engine::storage::SqliteStorage store(dataDir, [](const std::string&) {});
    store.SaveInt(kBabOpenedKey, babOpened);
    store.SaveInt(kBantuanKey, bantuan);
}

} // namespace apptest
