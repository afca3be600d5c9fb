#pragma once

#include <filesystem>
#include <system_error>

namespace platform::storage {

/// Moves a damaged save file, and the journal files that belong to it, to a free name beside
/// it ("progress.db.damaged-20250101-120000[-2]"), so that it is kept for inspection and a new
/// file can start. Returns the new name, or an empty path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

/// Anything at the path, even a broken link or a folder.
bool Present(const std::filesystem::path& path);

} // namespace platform::storage
