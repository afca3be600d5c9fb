#pragma once

#include <string>

namespace engine::sdl {

/// Writes rows of 8-bit red, green, blue as a PNG file; false with `why` set when the file
/// cannot be written whole (a full disk included).
bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why);

} // namespace engine::sdl
