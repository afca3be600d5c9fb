#include "SqliteStorage.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS saved_values ("
                                "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM saved_values";
// Outside BEGIN, one statement commits as one transaction of its own.
constexpr const char* kUpsert = "INSERT INTO saved_values (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// The WAL journal's companion files belong to their database and move with it: a stale
// journal left beside a new database would be replayed into it.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

/// Anything at the path, even a broken link or a folder.
bool Present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    char text[32] = "unknown-time";
    if (const std::tm* utc = std::gmtime(&now))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", utc);
    return text;
}

/// A free name beside the damaged file: "progress.db.damaged-20250101-120000[-2]".
fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    fs::path candidate = base;
    for (int n = 2; Present(candidate) || Present(WithSuffix(candidate, "-wal")); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

/// Runs a statement that must succeed; `result` gets the text of its first row, if any.
bool Query(sqlite3* db, const char* sql, std::string& result, std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) why = sqlite3_errmsg(db);
    const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
    result = text ? reinterpret_cast<const char*>(text) : "";
    sqlite3_finalize(stmt);
    return ok;
}

} // namespace

SqliteStorage::SqliteStorage(const fs::path& folder, LogFn log)
    : file_(folder / kFileName), log_(std::move(log)) {
    Open();
}

SqliteStorage::~SqliteStorage() {
    Close();
}

bool SqliteStorage::Exists(const std::string& key) {
    return values_.count(key) > 0;
}

std::int32_t SqliteStorage::LoadInt(const std::string& key) {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SqliteStorage::SaveInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    if (!save_) return; // no database: opening already said so
    sqlite3_reset(save_);
    sqlite3_bind_text(save_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(save_, 2, value);
    if (sqlite3_step(save_) != SQLITE_DONE)
        Log("storage: could not save \"" + key + "\" (" + sqlite3_errmsg(db_) +
            "); it is kept for this session only");
    sqlite3_reset(save_);
}

void SqliteStorage::Open() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log("storage: cannot create the save folder " + file_.parent_path().string() + " (" +
            ec.message() + "); progress lasts for this session only");
        return;
    }
    std::string why;
    if (TryOpen(why)) return;
    Close();
    values_.clear(); // nothing half-read from a damaged file
    if (!MoveAside(why)) return;
    if (TryOpen(why)) return;
    Close();
    values_.clear();
    Log("storage: cannot start a new save file " + file_.string() + " (" + why +
        "); progress lasts for this session only");
}

bool SqliteStorage::TryOpen(std::string& why) {
    std::error_code ec;
    if (fs::exists(file_, ec) && !fs::is_regular_file(file_, ec)) {
        why = "it is not a regular file";
        return false;
    }
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    std::string result;
    if (!Query(db_, "PRAGMA journal_mode=WAL", result, why)) return false;
    // A folder that cannot share memory keeps the old journal; the file is still sound.
    if (result != "wal") Log("storage: no WAL journal here; saving with \"" + result + "\"");
    if (!Query(db_, "PRAGMA quick_check", result, why)) return false;
    if (result != "ok") {
        why = "check: " + result;
        return false;
    }
    if (!Query(db_, kSchema, result, why) || !ReadAll(why)) return false;
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &save_, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqliteStorage::ReadAll(std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
        const bool fits = sqlite3_column_type(stmt, 1) == SQLITE_INTEGER &&
                          value >= std::numeric_limits<std::int32_t>::min() &&
                          value <= std::numeric_limits<std::int32_t>::max();
        if (key && fits)
            values_[key] = static_cast<std::int32_t>(value);
        else
            Log(std::string("storage: ignoring the saved value of \"") + (key ? key : "") +
                "\": it is not a 32-bit integer");
    }
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool SqliteStorage::MoveAside(const std::string& why) {
    const std::string what = "the save file " + file_.string() + " could not be read (" + why + ")";
    if (!Present(file_)) {
        Log("storage: " + what + "; progress lasts for this session only");
        return false;
    }
    const fs::path aside = AsideName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    for (const char* companion : kCompanions)
        if (!ec && Present(WithSuffix(file_, companion)))
            fs::rename(WithSuffix(file_, companion), WithSuffix(aside, companion), ec);
    if (ec) {
        Log("storage: " + what + " and could not be moved aside (" + ec.message() +
            "); progress lasts for this session only");
        return false;
    }
    movedAside_ = aside;
    Log("storage: " + what + "; moved it aside to " + aside.string() +
        " and starting from the defaults");
    return true;
}

void SqliteStorage::Close() {
    sqlite3_finalize(save_);
    save_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStorage::Log(const std::string& line) const {
    if (log_)
        log_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace engine::storage
