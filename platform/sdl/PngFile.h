#pragma once

#include "Pixels.h"

#include <string>

namespace engine::sdl {

/// Writes rows of 8-bit red, green, blue as a PNG file; false with `why` set when the file
/// cannot be written whole (a full disk included).
bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why);
/// Writes a picture with its alpha as a PNG file; false with `why` set when it cannot.
bool WritePngArgb(const std::string& path, const Pixels& picture, std::string& why);
/// Reads a PNG file of any kind into straight ARGB; false with `why` set when the file is
/// missing, not a PNG or damaged.
bool ReadPngArgb(const std::string& path, Pixels& picture, std::string& why);

} // namespace engine::sdl
