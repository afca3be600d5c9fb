#include "SqliteStorage.h"

#include "SaveAside.h"

#include <cstdio>
#include <sqlite3.h>
#include <system_error>

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSessionOnly = "progress lasts for this session only";
constexpr const char* kNotStored = "progress made now cannot be stored";
constexpr const char* kSavesWait = "saves are kept in memory and written once it takes them";

std::string Keys(const Values& values) {
    std::string keys;
    for (const auto& entry : values)
        keys += (keys.empty() ? "\"" : ", \"") + entry.first + "\"";
    return keys;
}

/// Why saves wait, in the player's words.
std::string Cause(Trouble trouble, const fs::path& file) {
    switch (trouble) {
    case Trouble::Busy:
        return "the save file " + file.string() + " is in use by another program";
    case Trouble::Full:
        return "the disk holding the save file " + file.string() + " is full";
    case Trouble::ReadOnly:
        return "the save file " + file.string() + " cannot be written";
    default:
        return "the save file " + file.string() + " does not take saves";
    }
}

/// Why the last saves never landed, said as the store closes.
std::string LastCause(Trouble trouble) {
    switch (trouble) {
    case Trouble::Busy:
        return "the save file stayed in use by another program";
    case Trouble::Full:
        return "the disk stayed full";
    case Trouble::ReadOnly:
        return "the save file stayed read-only";
    default:
        return "the save file did not take them";
    }
}

} // namespace

/// How far opening got: a busy, full or read-only file is noted and reading goes on where it
/// can; damage and other faults end the attempt.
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
        return t == Trouble::Busy || t == Trouble::ReadOnly || t == Trouble::Full;
    }
};

SqliteStorage::SqliteStorage(const fs::path& folder, LogFn log)
    : file_(folder / kFileName), log_(std::move(log)) {
    Open();
}

SqliteStorage::~SqliteStorage() {
    if (!sessionOnly_ && !unsaved_.empty()) {
        Flush(kOpenWaitMs);
        if (!unsaved_.empty())
            Log("storage: " + Keys(unsaved_) + " could not be saved: " + LastCause(waitingFor_) +
                " (" + waitingWhy_ + ")");
    }
    Close();
}

bool SqliteStorage::Exists(const std::string& key) {
    if (unread_) ReadStored(kRetryWaitMs);
    return values_.count(key) > 0;
}

std::int32_t SqliteStorage::LoadInt(const std::string& key) {
    if (unread_) ReadStored(kRetryWaitMs);
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SqliteStorage::SaveInt(const std::string& key, std::int32_t value) {
    values_[key] = value;
    if (sessionOnly_) return; // opening already said so
    unsaved_[key] = value;
    // Once a save has had to wait, later ones only glance at the file: play must not stall.
    Flush(waitingFor_ == Trouble::None ? kSaveWaitMs : kRetryWaitMs);
}

bool SqliteStorage::StoredValuesRead() {
    if (unread_) ReadStored(0);
    return !unread_;
}

void SqliteStorage::Open() {
    if (!MakeFolder()) return;
    Attempt attempt = TryOpen(false);
    if (attempt.trouble == Trouble::Full && unread_) attempt = TryAlone(attempt);
    switch (attempt.trouble) {
    case Trouble::None:
        return;
    case Trouble::Busy:
    case Trouble::Full:
        return GoOnWaiting(attempt.trouble, attempt.why);
    case Trouble::ReadOnly:
        return GoOnReadOnly(attempt.why);
    case Trouble::Damaged:
        return StartOver(attempt.why);
    case Trouble::Unusable:
        return PlayForThisSession("storage: the save file " + file_.string() + " cannot be used (" +
                                  attempt.why + "); it is left as it is and " + kSessionOnly);
    }
}

bool SqliteStorage::MakeFolder() {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (!ec) return true;
    PlayForThisSession("storage: cannot create the save folder " + file_.parent_path().string() +
                       " (" + ec.message() + "); " + kSessionOnly);
    return false;
}

SqliteStorage::Attempt SqliteStorage::TryOpen(bool alone) {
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
    // Alone, the journal's index is kept in memory, not in a file beside the database.
    if (alone) RunStatement(db_, "PRAGMA locking_mode=EXCLUSIVE");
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

// A full disk has no room for the journal's index beside the file, without which nothing can
// be read: a connection that keeps the file to itself holds that index in memory instead.
SqliteStorage::Attempt SqliteStorage::TryAlone(const Attempt& full) {
    Close();
    values_.clear();
    unread_ = false;
    Attempt alone = TryOpen(true);
    if (unread_) {
        Close();
        values_.clear();
        unread_ = false;
        return {Trouble::Unusable, full.why};
    }
    return alone.trouble == Trouble::None ? full : alone;
}

// Reading needs no write: a held, full or read-only file is read as far as it lets.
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
    const StepResult schema = MakeTable(db_);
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
    if (ec)
        return PlayForThisSession("storage: " + what + " and could not be moved aside (" +
                                  ec.message() + "); " + kSessionOnly);
    Log("storage: " + what + "; moved it aside to " + movedAside_.string() +
        " and starting from the defaults");
    if (Attempt fresh = TryOpen(false); fresh.trouble != Trouble::None)
        PlayForThisSession("storage: cannot start a new save file " + file_.string() + " (" +
                           fresh.why + "); " + kSessionOnly);
}

// Said here once for the saves that will wait too.
void SqliteStorage::GoOnWaiting(Trouble trouble, const std::string& why) {
    waitingFor_ = trouble;
    causesSaid_.insert(trouble);
    waitSaid_ = true;
    waitingWhy_ = why;
    const bool held = trouble == Trouble::Busy;
    Log("storage: " + Cause(trouble, file_) + " (" + why + "); " +
        (unread_ ? "playing from the defaults until it can be read"
                 : "playing with its saved values") +
        (held ? ", and saving once it is free" : std::string("; ") + kSavesWait));
}

void SqliteStorage::GoOnReadOnly(const std::string& why) {
    if (unread_) {
        Close();
        unread_ = false;
        if (!ReadImmutable())
            return PlayForThisSession("storage: the save file " + file_.string() +
                                      " cannot be opened (" + why +
                                      "); playing from the defaults; " + kNotStored);
    }
    GoOnWaiting(Trouble::ReadOnly, why);
}

// Nothing is known of what the file holds, or there is no file: nothing is ever written, so
// that nothing stored can be overwritten.
void SqliteStorage::PlayForThisSession(const std::string& line) {
    Close();
    values_.clear();
    unread_ = false;
    sessionOnly_ = true;
    Log(line);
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
// kept in memory meanwhile, since those were never read from them. The game puts what the
// player did meanwhile on top of them (StoredValuesRead tells it when).
bool SqliteStorage::ReadStored(int waitMs) {
    if (!db_) return false;
    sqlite3_busy_timeout(db_, waitMs);
    MakeTable(db_);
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
    if (unsaved_.empty()) return;
    if (unread_ && !ReadStored(waitMs)) return; // nothing may be written over values not read
    if (!Writable())
        return Wait({SQLITE_READONLY,
                     waitingFor_ == Trouble::ReadOnly ? waitingWhy_ : "the file is read-only"});
    sqlite3_busy_timeout(db_, waitMs);
    const StepResult written = WriteValues(db_, unsaved_);
    if (!written.ok()) return Wait(written);
    // Said only after a wait that was said, as the cause is: once a session.
    if (waitSaid_) Log("storage: the save file takes saves again; " + Keys(unsaved_) + " saved");
    waitSaid_ = false;
    waitingFor_ = Trouble::None;
    waitingWhy_.clear();
    unsaved_.clear();
}

// A file that could not be written when it opened may take saves now (its owner gave it back
// to this user, say): a new connection finds out.
bool SqliteStorage::Writable() {
    if (db_ && sqlite3_db_readonly(db_, "main") == 0) return true;
    Close();
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return Close(), false;
    return sqlite3_db_readonly(db_, "main") == 0;
}

// Each cause is said once: a disk that fills and frees again and again is not a flood of lines.
void SqliteStorage::Wait(const StepResult& why) {
    waitingFor_ = why.trouble();
    waitingWhy_ = why.message;
    if (!causesSaid_.insert(waitingFor_).second) return;
    waitSaid_ = true;
    Log("storage: could not save " + Keys(unsaved_) + " yet: " + Cause(waitingFor_, file_) + " (" +
        why.message + "); kept in memory and saved at the next chance");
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

} // namespace platform::storage
