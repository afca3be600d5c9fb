#pragma once

// The few SQLite statements the store runs, each returning what happened in a form the store
// can act on: whether the file is busy, cannot be written, is damaged, or something else.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct sqlite3;

namespace platform::storage {

/// What a failed step says about the file.
enum class Trouble {
    None,
    Busy,     ///< another program holds a lock on it
    ReadOnly, ///< the file or its folder cannot be written (or opened) by this user
    Full,     ///< the disk has no room for what a write or the journal's index needs
    Damaged,  ///< SQLite says it is not a database, or it is corrupt
    Unusable, ///< anything else (an I/O error, a read-only table of another shape)
};

struct StepResult {
    int code = 0; ///< SQLite's primary result code, 0 when it went well
    std::string message;
    int extended = 0; ///< SQLite's extended result code, where it gave one

    bool ok() const { return code == 0; }
    Trouble trouble() const;
};

using Values = std::map<std::string, std::int32_t>;

/// Makes the game's table where the file has none yet.
StepResult MakeTable(sqlite3* db);
/// Runs one statement to its first row; `firstColumn` gets that row's first column.
StepResult RunStatement(sqlite3* db, const char* sql, std::string* firstColumn = nullptr);
/// Reads every saved value. Rows that do not hold a 32-bit integer are skipped and named
/// through `skipped`.
StepResult ReadValues(sqlite3* db, Values& into,
                      const std::function<void(const std::string& key)>& skipped);
/// Writes the values in one transaction: all of them land, or none. The table is made first
/// where the file has none yet (a file begun on a full disk).
StepResult WriteValues(sqlite3* db, const Values& values);

/// A `file:` address for SQLite that opens `file` read-only without locking, for a store
/// in a folder this user cannot write.
std::string ImmutableUri(const std::filesystem::path& file);

} // namespace platform::storage
