/*
 * Moves pictures between memory and PNG files through libpng's simplified API. Each function fills
 * a png_image, names the memory layout in its format, and on failure copies libpng's message into
 * `why` before releasing the image. On success `why` is left alone.
 */
#include "PngFile.h"

#include <png.h>
#include <utility>

namespace engine::sdl {

bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // Components are one byte each, so the row step libpng counts in components equals `pitch` in
    // bytes.
    image.format = PNG_FORMAT_RGB;
    // libpng's own writer opens the file and checks that it was flushed and closed whole.
    if (png_image_write_to_file(&image, path.c_str(), 0, rows, pitch, nullptr)) return true;
    why = image.message[0] ? image.message : "cannot write the file";
    png_image_free(&image);
    return false;
}

// Pixels hold 0xAARRGGBB words: in memory, on this little-endian machine, B, G, R, A.
bool WritePngArgb(const std::string& path, const Pixels& picture, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA;
    if (png_image_write_to_file(&image, path.c_str(), 0, picture.argb.data(), picture.width * 4,
                                nullptr))
        return true;
    why = image.message[0] ? image.message : "cannot write the file";
    png_image_free(&image);
    return false;
}

// Decodes into a local picture, so the caller's `picture` is unchanged on failure.
bool ReadPngArgb(const std::string& path, Pixels& picture, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        // Set between the two calls: the first fills in the size from the header, the second
        // converts to this layout.
        image.format = PNG_FORMAT_BGRA;
        Pixels read(static_cast<int>(image.width), static_cast<int>(image.height));
        // A row step of 0 means rows packed without gaps, as Pixels keeps them.
        if (png_image_finish_read(&image, nullptr, read.argb.data(), 0, nullptr)) {
            picture = std::move(read);
            return true;
        }
    }
    why = image.message[0] ? image.message : "cannot read the file";
    png_image_free(&image);
    return false;
}

} // namespace engine::sdl
