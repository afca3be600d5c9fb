#include "PngFile.h"

#include <png.h>

namespace engine::sdl {

bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // libpng's own writer opens the file and checks that it was flushed and closed whole.
    if (png_image_write_to_file(&image, path.c_str(), 0, rows, pitch, nullptr)) return true;
    why = image.message[0] ? image.message : "cannot write the file";
    png_image_free(&image);
    return false;
}

} // namespace engine::sdl
