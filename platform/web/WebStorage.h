#pragma once

#include "platform/Platform.h"
#include "platform/storage/SqliteStorage.h"

namespace platform::web {

/// The saved values in a browser: the desktop's SQLite store, in a folder that the page
/// keeps in the browser's storage (IndexedDB). Each save is committed to the database file,
/// then the folder is written to the browser's storage in one transaction, so a tab closed
/// during a write leaves the store as it was before that save.
class WebStorage : public Storage {
  public:
    explicit WebStorage(storage::SqliteStorage::LogFn log);

    bool Exists(const std::string& key) override { return store_.Exists(key); }
    std::int32_t LoadInt(const std::string& key) override { return store_.LoadInt(key); }
    void SaveInt(const std::string& key, std::int32_t value) override;

  private:
    storage::SqliteStorage store_;
};

} // namespace platform::web
