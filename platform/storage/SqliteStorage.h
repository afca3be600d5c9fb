#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage {

/// The device's saved values: one SQLite database file in a folder, one table of text keys
/// and 32-bit integers, WAL journal, every save one committed transaction. The values are
/// read once when the store opens and kept in memory, so a read never fails mid-play.
/// A damaged or unreadable file is moved aside (kept for inspection) with one log line and
/// play goes on from the defaults; a save that fails is logged and kept for this session.
class SqliteStorage : public Storage {
  public:
    using LogFn = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "progress.db";
    /// How long a save waits for another program holding the file before it gives up.
    static constexpr int kBusyTimeoutMs = 300;

    /// Opens the database in `folder` (created when missing). Log lines go to `log`, or to
    /// stderr without one.
    explicit SqliteStorage(const std::filesystem::path& folder, LogFn log = {});
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    bool Exists(const std::string& key) override;
    std::int32_t LoadInt(const std::string& key) override;
    void SaveInt(const std::string& key, std::int32_t value) override;

    const std::filesystem::path& file() const { return file_; }
    /// Where a damaged file was moved when this store opened; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    /// False when no database could be opened: values then last for this session only.
    bool isOpen() const { return db_ != nullptr; }

  private:
    void Open();
    bool TryOpen(std::string& why);
    bool ReadAll(std::string& why);
    bool MoveAside(const std::string& why);
    void Close();
    void Log(const std::string& line) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    LogFn log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* save_ = nullptr;
    std::map<std::string, std::int32_t> values_;
};

} // namespace engine::storage
