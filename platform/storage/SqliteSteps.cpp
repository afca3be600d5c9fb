/*
 * Runs the store's SQL on a connection that the caller opens and closes, and reports each outcome
 * as a StepResult. Statements finalize themselves on every way out, after the error text has been
 * copied. ReadValues hands over its map only once the last row is read, and WriteValues puts
 * making the table and writing all values into one transaction.
 */
#include "SqliteSteps.h"

#include <cstdio>
#include <limits>
#include <sqlite3.h>

namespace platform::storage {

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS saved_values ("
                                "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM saved_values";
// Update, then insert what was not there: this also serves a table made without a primary
// key, where an upsert cannot name its conflict.
constexpr const char* kUpdate = "UPDATE saved_values SET value = ?2 WHERE key = ?1";
constexpr const char* kInsert = "INSERT INTO saved_values (key, value) VALUES (?1, ?2)";

// Call this before anything else runs on the connection, which remembers only its latest error.
// The mask leaves the primary code: 4874 (SQLITE_IOERR_SHMSIZE) becomes 10 (SQLITE_IOERR), with
// the full number kept in `extended`.
StepResult Failed(sqlite3* db, int code) {
    return {code & 0xff, sqlite3_errmsg(db), sqlite3_extended_errcode(db)};
}

/// A prepared statement that finalizes itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql)
        : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    // Must stay declared before `rc_`: members are initialized in this order, and a null set after
    // the prepare would wipe out the handle it stored.
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

bool FitsInt32(sqlite3_stmt* row) {
    // Read as 64 bits so that 2147483648 is seen to be out of range instead of being cut to its
    // low 32 bits.
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    return sqlite3_column_type(row, 1) == SQLITE_INTEGER &&
           value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

StepResult WriteOne(sqlite3* db, Statement& update, Statement& insert, const std::string& key,
                    std::int32_t value) {
    for (Statement* stmt : {&update, &insert}) {
        // The two statements are used again for each key, and SQLite refuses to bind to one that
        // was stepped and not reset.
        sqlite3_reset(stmt->get());
        sqlite3_bind_text(stmt->get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt->get(), 2, value);
        if (const int rc = sqlite3_step(stmt->get()); rc != SQLITE_DONE) return Failed(db, rc);
        // SQLite counts the rows an UPDATE matches even if the value stays the same, so saving 5
        // over 5 stops here and no second row is inserted.
        if (stmt == &update && sqlite3_changes(db) > 0) break;
    }
    return {};
}

} // namespace

// The order of the results matters too: Attempt::Note compares them with `>` to keep the graver
// one.
Trouble StepResult::trouble() const {
    switch (code) {
    case SQLITE_OK:
        return Trouble::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Trouble::Busy;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Trouble::ReadOnly;
    case SQLITE_FULL:
        return Trouble::Full;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Trouble::Damaged;
    case SQLITE_IOERR:
        // The journal's index beside the file could not grow: the disk has no room for it.
        return extended == SQLITE_IOERR_SHMSIZE ? Trouble::Full : Trouble::Unusable;
    default:
        return Trouble::Unusable;
    }
}

StepResult MakeTable(sqlite3* db) {
    return RunStatement(db, kSchema);
}

StepResult RunStatement(sqlite3* db, const char* sql, std::string* firstColumn) {
    Statement stmt(db, sql);
    if (stmt.prepared() != SQLITE_OK) return Failed(db, stmt.prepared());
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return Failed(db, rc);
    if (firstColumn) {
        const auto* text = rc == SQLITE_ROW ? sqlite3_column_text(stmt.get(), 0) : nullptr;
        *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
    }
    return {};
}

StepResult ReadValues(sqlite3* db, Values& into,
                      const std::function<void(const std::string& key)>& skipped) {
    Statement stmt(db, kSelectAll);
    if (stmt.prepared() != SQLITE_OK) return Failed(db, stmt.prepared());
    Values read;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        if (key && FitsInt32(stmt.get()))
            read[key] = static_cast<std::int32_t>(sqlite3_column_int64(stmt.get(), 1));
        else
            skipped(key ? key : "");
    }
    if (rc != SQLITE_DONE) return Failed(db, rc);
    // Reached only after the last row, so a read that breaks off halfway leaves the caller's map
    // as it was.
    into = std::move(read);
    return {};
}

StepResult WriteValues(sqlite3* db, const Values& values) {
    if (values.empty()) return {};
    // Takes the write lock at once, so a file held by another program is reported before any value
    // is touched.
    if (StepResult begun = RunStatement(db, "BEGIN IMMEDIATE"); !begun.ok()) return begun;
    StepResult result = MakeTable(db);
    // Prepared only after MakeTable, because SQLite cannot prepare a statement on a table that
    // does not exist.
    Statement update(db, kUpdate), insert(db, kInsert);
    if (result.ok() && (update.prepared() != SQLITE_OK || insert.prepared() != SQLITE_OK))
        result = Failed(db, update.prepared() != SQLITE_OK ? update.prepared() : insert.prepared());
    for (auto it = values.begin(); result.ok() && it != values.end(); ++it)
        result = WriteOne(db, update, insert, it->first, it->second);
    if (result.ok()) result = RunStatement(db, "COMMIT");
    // Also ends the transaction when COMMIT itself fails; `result` already holds its own copy of
    // the first error, which the rollback cannot change.
    if (!result.ok()) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

// Every byte outside the unreserved set is escaped, so that no '?', '#' or '%' in a folder's
// name can change what the address means.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Taken as unsigned, since a negative char would print as eight hex digits. A space becomes
    // %20 and the two bytes of a UTF-8 é become %C3%A9.
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

} // namespace platform::storage
