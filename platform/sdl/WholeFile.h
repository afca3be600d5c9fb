#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace platform::sdl {

/// Fills a file the game writes (a screenshot, a dump); false when it could not be filled.
using FileWriter = std::function<bool(std::FILE* file)>;

/// Writes a file whole or not at all. A new file, or a regular one already there, is written
/// to a temporary file beside it and renamed over it once complete, so that a failure (a full
/// disk) leaves whatever was there before. Anything else at the path (a device, a pipe) is
/// written into as it is and never removed or replaced; a folder is refused. False with `why`
/// set when the file was not written whole.
bool WriteWholeFile(const std::string& path, const FileWriter& write, std::string& why);

} // namespace platform::sdl
