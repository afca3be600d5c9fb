#pragma once

// The game's save file as another program sees it: opened, checked and read with SQLite
// itself, or written beforehand through the game's own store.

#include <map>
#include <string>
#include <vector>

namespace savefile {

struct SaveFileState {
    bool present = false;
    std::string integrity; ///< what PRAGMA integrity_check answers ("ok"), or the error
    std::map<std::string, long long> values;
    /// The stored value under a key, or `fallback` when there is none.
    long long Get(const std::string& key, long long fallback = -1) const;
};

/// Runs SQL on a save file through a connection of its own, as another program would: what
/// went wrong, or nothing.
std::string RunSql(const std::string& file, const std::string& sql);

/// The save file in a data folder, as the next launch would find it.
SaveFileState ReadSaveFile(const std::string& dataDir);

/// A data folder as an earlier run of the game leaves it: both values stored through the
/// game's own store. Returns what the store logged while it opened and saved.
std::vector<std::string> PrepareSaveFile(const std::string& dataDir, int babOpened, int bantuan);

inline constexpr const char* kBabOpenedKey = "Persistence/babOpened";
inline constexpr const char* kBantuanKey = "Persistence/bantuan";
inline constexpr const char* kLanguageKey = "Persistence/language";

} // namespace savefile
