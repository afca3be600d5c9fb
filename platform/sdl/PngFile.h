#pragma once

#include "Pixels.h"

#include <string>

namespace platform::sdl {

/// Writes rows of 8-bit red, green, blue as a PNG file; false with `why` set when the file
/// cannot be written whole (a full disk included). The file is written whole or not at all,
/// and nothing that was at the path is removed (see WriteWholeFile).
bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why);
/// Writes a picture with its alpha as a PNG file, in the same way.
bool WritePngArgb(const std::string& path, const Pixels& picture, std::string& why);

/// The largest picture a reader will take: a file that says it is larger is refused before
/// anything is made for it.
struct PictureBounds {
    int width = 0, height = 0;
};

/// Reads a PNG file of any kind into straight ARGB; false with `why` set when the file is
/// missing, not a PNG, damaged or larger than `bounds`.
bool ReadPngArgb(const std::string& path, PictureBounds bounds, Pixels& picture, std::string& why);

} // namespace platform::sdl
