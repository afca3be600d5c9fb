#include "WebStorage.h"

#include "WebPage.h"

namespace platform::web {

WebStorage::WebStorage(storage::SqliteStorage::LogFn log) : store_(SaveFolder(), std::move(log)) {
    // Opening may have made the database, or moved a damaged one aside.
    PersistSaves();
}

void WebStorage::SaveInt(const std::string& key, std::int32_t value) {
    store_.SaveInt(key, value);
    PersistSaves();
}

} // namespace platform::web
