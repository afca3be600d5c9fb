#pragma once

#include "PictureCache.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::sdl {

/// One kept picture as bytes: a header naming what it was painted from, then its pixels run
/// by run (or a byte each, for an opaque grey picture), then a check of every byte before it,
/// the same bytes on every machine (the format is set out beside its reader, PictureFile.cpp).
/// Reading checks everything it can, so a damaged or foreign file is told apart.
std::vector<unsigned char> EncodePicture(const std::string& family, int width, int height,
                                         const KeptPicture& picture);
/// The picture read into `room`, or nothing with `why` set when the bytes are not a whole
/// picture of this family and size, or claim more pixels than `limit`. The room is asked for
/// once the header and the whole file's check hold; should the runs then not fill it, what
/// was written into it is not a picture.
std::optional<ReadPicture> DecodePicture(std::span<const unsigned char> bytes,
                                         const std::string& family, int width, int height,
                                         PictureLimit limit, const PixelRoom& room,
                                         std::string& why);

} // namespace platform::sdl
