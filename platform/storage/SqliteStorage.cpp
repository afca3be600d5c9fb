#include "SqliteStorage.h"

#include "SaveAside.h"

#include <cstdio>
#include <sqlite3.h>
#include <system_error>

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS saved_values ("
                                "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSessionOnly = "progress lasts for this session only";
constexpr const char* kNotStored = "progress made now cannot be stored";

std::string Keys(const Values& values) {
    std::string keys;
    for (const auto& entry : values)
        keys += (keys.empty() ? "\"" : ", \"") + entry.first + "\"";
    return keys;
}

} // namespace

/// How far opening got: a busy or read-only file is noted and reading goes on where it can;
/// damage and other faults end the attempt.
struct SqliteStorage::Attempt {
    Trouble trouble = Trouble::None;
    std::string why;

    /// Notes the step's trouble, the graver kept; false when it ends the attempt.
    bool Note(const StepResult& step) {
        const Trouble t = step.trouble();
        if (t > trouble) {
            trouble = t;
            why = step.message;
        }
        return t == Trouble::Busy || t == Trouble::ReadOnly;
    }
};

SqliteStorage::SqliteStorage(const fs::path& folder, LogFn log)
    : file_(folder / kFileName), log_(std::move(log)) {
    Open();
}

SqliteStorage::~SqliteStorage() {
    if (db_ && !unsaved_.empty()) {
        Flush(kOpenWaitMs);
        if (!unsaved_.empty())
            Log("storage: the save file stayed in use by another program; " + Keys(unsaved_) +
                " could not be saved");
    }
    Close();
}

bool SqliteStorage::Exists(const std::string& key) {
    if (unread_) ReadStored();
    return values_.count(key) > 0;
}

std::int32_t SqliteStorage::LoadInt(const std::string& key) {
    if (unread_) ReadStored();
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SqliteStorage::SaveInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    if (!db_ || readOnly_) return; // opening already said so
    unsaved_[key] = value;
    // Once a save has met a lock, later ones only glance at the file: play must not stall.
    Flush(waiting_ ? kRetryWaitMs : kSaveWaitMs);
}

void SqliteStorage::Open() {
    if (!MakeFolder()) return;
    Attempt attempt = TryOpen();
    switch (attempt.trouble) {
    case Trouble::None:
        return;
    case Trouble::Busy:
        return GoOnBusy(attempt.why);
    case Trouble::ReadOnly:
        return GoOnReadOnly(attempt.why);
    case Trouble::Damaged:
        return StartOver(attempt.why);
    case Trouble::Unusable:
        Close();
        values_.clear();
        Log("storage: the save file " + file_.string() + " cannot be used (" + attempt.why +
            "); it is left as it is and " + kSessionOnly);
        return;
    }
}

bool SqliteStorage::MakeFolder() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (!ec) return true;
    Log("storage: cannot create the save folder " + file_.parent_path().string() + " (" +
        ec.message() + "); " + kSessionOnly);
    return false;
}

SqliteStorage::Attempt SqliteStorage::TryOpen() {
    std::error_code ec;
    if (Present(file_) && !fs::is_regular_file(file_, ec))
        return {Trouble::Damaged, "it is not a regular file"};
    Attempt attempt;
    const int opened = sqlite3_open_v2(file_.string().c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        unread_ = attempt.Note({opened, db_ ? sqlite3_errmsg(db_) : "out of memory"});
        return attempt;
    }
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    std::string mode;
    // Switching to WAL needs the file to itself: a held or read-only file keeps its journal.
    if (const StepResult wal = RunStatement(db_, "PRAGMA journal_mode=WAL", &mode); !wal.ok()) {
        if (!attempt.Note(wal)) return attempt;
    } else if (mode != "wal") {
        Log("storage: no WAL journal here; saving with \"" + mode + "\"");
    }
    // One wait at opening is enough: a file still held after it is read as far as it lets.
    if (attempt.trouble == Trouble::Busy) sqlite3_busy_timeout(db_, kRetryWaitMs);
    CheckAndRead(attempt);
    return attempt;
}

// Reading needs no write: a held or read-only file is read as far as it lets.
void SqliteStorage::CheckAndRead(Attempt& attempt) {
    std::string check;
    if (const StepResult checked = RunStatement(db_, "PRAGMA quick_check", &check); !checked.ok()) {
        unread_ = attempt.Note(checked);
        return;
    }
    if (check != "ok") {
        attempt.Note({SQLITE_CORRUPT, "check: " + check});
        return;
    }
    const StepResult schema = RunStatement(db_, kSchema);
    if (!schema.ok() && !attempt.Note(schema)) return;
    const StepResult read =
        ReadValues(db_, values_, [this](const std::string& key) { LogSkipped(key); });
    if (!read.ok()) {
        const bool noTableYet = !schema.ok() && read.trouble() == Trouble::Unusable;
        // A table of that name with other columns: another program's file, which would keep
        // every save of this game out for good. It is set aside like a damaged one.
        const bool notOurs =
            schema.ok() && read.code == SQLITE_ERROR && sqlite3_db_readonly(db_, "main") == 0;
        if (notOurs)
            attempt.Note(
                {SQLITE_NOTADB, "its table saved_values is not this game's: " + read.message});
        else if (!noTableYet)
            unread_ = attempt.Note(read);
    }
    if (attempt.trouble == Trouble::None && sqlite3_db_readonly(db_, "main") == 1)
        attempt.Note({SQLITE_READONLY, "the file is read-only"});
}

void SqliteStorage::StartOver(const std::string& why) {
    Close();
    values_.clear(); // nothing half-read from a damaged file
    unread_ = false;
    const std::string what = "the save file " + file_.string() + " is damaged (" + why + ")";
    std::error_code ec;
    movedAside_ = MoveAside(file_, ec);
    if (ec) {
        Log("storage: " + what + " and could not be moved aside (" + ec.message() + "); " +
            kSessionOnly);
        return;
    }
    Log("storage: " + what + "; moved it aside to " + movedAside_.string() +
        " and starting from the defaults");
    if (Attempt fresh = TryOpen(); fresh.trouble != Trouble::None) {
        Close();
        values_.clear();
        unread_ = false;
        Log("storage: cannot start a new save file " + file_.string() + " (" + fresh.why + "); " +
            kSessionOnly);
    }
}

void SqliteStorage::GoOnBusy(const std::string& why) {
    waiting_ = true; // said here once for the saves that will wait too
    Log("storage: the save file " + file_.string() + " is in use by another program (" + why +
        "); " +
        (unread_ ? "playing from the defaults until it can be read"
                 : "playing with its saved values") +
        ", and saving once it is free");
}

void SqliteStorage::GoOnReadOnly(const std::string& why) {
    readOnly_ = true;
    if (unread_) {
        Close();
        unread_ = false;
        if (!ReadImmutable()) {
            values_.clear();
            Log("storage: the save file " + file_.string() + " cannot be opened (" + why +
                "); playing from the defaults; " + kNotStored);
            return;
        }
    }
    Log("storage: the save file " + file_.string() + " cannot be written (" + why +
        "); playing with its saved values; " + kNotStored);
}

// A store in a folder this user cannot write: nobody can change it meanwhile, so it is read
// without the locks that would need a file beside it.
bool SqliteStorage::ReadImmutable() {
    if (!Present(file_)) return false;
    const std::string uri = ImmutableUri(file_);
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        Close();
        return false;
    }
    const bool read =
        ReadValues(db_, values_, [this](const std::string& key) { LogSkipped(key); }).ok();
    Close();
    return read;
}

// The values another program held when the store opened: they win over anything this session
// kept in memory meanwhile, since those were never read from them.
bool SqliteStorage::ReadStored() {
    sqlite3_busy_timeout(db_, kRetryWaitMs);
    RunStatement(db_, kSchema);
    Values stored;
    if (!ReadValues(db_, stored, [this](const std::string& key) { LogSkipped(key); }).ok())
        return false;
    unread_ = false;
    for (const auto& [key, value] : stored) {
        values_[key] = value;
        unsaved_.erase(key);
    }
    Log("storage: the save file " + file_.string() + " is free now; its saved values are read");
    return true;
}

void SqliteStorage::Flush(int waitMs) {
    if (unread_ && !ReadStored()) return; // nothing may be written over values not read yet
    sqlite3_busy_timeout(db_, waitMs);
    const StepResult written = WriteValues(db_, unsaved_);
    if (written.ok()) {
        if (waiting_) Log("storage: the save file is free again; " + Keys(unsaved_) + " saved");
        waiting_ = false;
        unsaved_.clear();
        return;
    }
    if (written.trouble() == Trouble::ReadOnly) {
        readOnly_ = true;
        Log("storage: the save file " + file_.string() + " cannot be written (" + written.message +
            "); " + kNotStored);
        unsaved_.clear();
        return;
    }
    if (waiting_) return;
    waiting_ = true;
    const bool held = written.trouble() == Trouble::Busy;
    Log("storage: could not save " + Keys(unsaved_) + " yet: the save file " + file_.string() +
        (held ? " is in use by another program (" : " failed (") + written.message +
        "); kept in memory and saved at the next chance");
}

void SqliteStorage::Close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStorage::Log(const std::string& line) const {
    if (log_)
        log_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void SqliteStorage::LogSkipped(const std::string& key) const {
    Log("storage: ignoring the saved value of \"" + key + "\": it is not a 32-bit integer");
}

} // namespace engine::storage
