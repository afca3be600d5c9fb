#pragma once

#include "SqliteSteps.h"
#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

struct sqlite3;

namespace platform::storage {

/// The device's saved values: one SQLite database file in a folder, one table of text keys
/// and 32-bit integers, WAL journal, every save one committed transaction. The values are
/// read once when the store opens and kept in memory, so a read never fails mid-play.
///
/// Only a file SQLite calls damaged, or one whose saved_values table is another program's, is
/// moved aside (kept for inspection, one log line, play goes on from the defaults). A good file is
/// never moved. One that can be read but not written (another program holds it, the disk is
/// full, the file or its folder is read-only, its table is a view) is read and played with: the
/// saves wait in memory, with one line saying why, and are written once the file takes them.
class SqliteStorage : public Storage {
  public:
    using LogFn = std::function<void(const std::string&)>;

    static constexpr const char* kFileName = "progress.db";
    /// How long opening waits for another program holding the file.
    static constexpr int kOpenWaitMs = 1000;
    /// How long a save waits before it keeps its value in memory for a later try.
    static constexpr int kSaveWaitMs = 300;
    /// How long a read waits once opening found the file held.
    static constexpr int kRetryWaitMs = 50;

    /// Opens the database in `folder` (created when missing). Log lines go to `log`, or to
    /// stderr without one.
    explicit SqliteStorage(const std::filesystem::path& folder, LogFn log = {});
    /// Makes a last try at the saves still kept in memory.
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    bool Exists(const std::string& key) override;
    std::int32_t LoadInt(const std::string& key) override;
    void SaveInt(const std::string& key, std::int32_t value) override;
    bool StoredValuesRead() override;

    const std::filesystem::path& file() const { return file_; }
    /// Where a damaged file was moved when this store opened; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    /// False when the store has no file to save to: values then last for this session only.
    bool isOpen() const { return !sessionOnly_; }
    /// Saves made but not yet in the file, waiting for it to take them.
    std::size_t waitingSaves() const { return unsaved_.size(); }

  private:
    struct Attempt;

    void Open();
    bool MakeFolder();
    Attempt TryOpen(bool alone);
    Attempt TryAlone(const Attempt& full);
    void CheckAndRead(Attempt& attempt);
    void StartOver(const std::string& why);
    void GoOnWaiting(Trouble trouble, const std::string& why);
    void GoOnReadOnly(const std::string& why);
    void PlayForThisSession(const std::string& line);
    bool ReadImmutable();
    bool ReadStored(int waitMs);
    void Flush(int waitMs);
    bool Writable();
    void Wait(const StepResult& why);
    void Close();
    void Log(const std::string& line) const;
    void LogSkipped(const std::string& key) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    LogFn log_;
    sqlite3* db_ = nullptr;
    Values values_;
    Values unsaved_;
    bool unread_ = false;      ///< another program held the file before its values were read
    bool sessionOnly_ = false; ///< there is no file to save to, or its values are unknown
    /// Why the saves kept in memory wait; None while they land.
    Trouble waitingFor_ = Trouble::None;
    std::string waitingWhy_;
    std::set<Trouble> causesSaid_;
    bool waitSaid_ = false; ///< the log said why the saves of this wait wait
};

} // namespace platform::storage
