#pragma once

#include "PictureCache.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::sdl {

/// One kept picture as bytes: a header naming what it was painted from, then its pixels run
/// by run (or a byte each, for an opaque grey picture). Reading checks everything it can, so a
/// damaged or foreign file is told apart.
std::vector<unsigned char> EncodePicture(const std::string& family, int width, int height,
                                         const KeptPicture& picture);
/// The picture read into `room`, or nothing with `why` set when the bytes are not a whole
/// picture of this family and size. The room is asked for once the header holds; when the
/// pixels then turn out damaged, what was written into it is not a picture.
std::optional<ReadPicture> DecodePicture(std::span<const unsigned char> bytes,
                                         const std::string& family, int width, int height,
                                         const PixelRoom& room, std::string& why);

} // namespace engine::sdl
