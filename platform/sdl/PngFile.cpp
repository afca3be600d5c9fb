/*
 * Writes pixel rows to PNG files and reads them back through libpng's simplified png_image
 * interface. The two public writers fill in the size and channel layout and hand over to WritePng,
 * which writes by way of WriteWholeFile. Failures found here return false with the reason in
 * `why`.
 */
#include "PngFile.h"

#include "WholeFile.h"

#include <png.h>
#include <utility>

namespace platform::sdl {

namespace {

bool WritePng(const std::string& path, png_image& image, const void* rows, int pitch,
              std::string& why) {
    return WriteWholeFile(
        path,
        [&](std::FILE* file) {
            if (png_image_write_to_stdio(&image, file, 0, rows, pitch, nullptr)) return true;
            // libpng leaves its reason in image.message; the general wording covers an empty one,
            // so that `why` is not left blank.
            why = image.message[0] ? image.message : "cannot write the picture";
            png_image_free(&image);
            return false;
        },
        why);
}

} // namespace

bool WritePngRgb(const std::string& path, const void* rows, int width, int height, int pitch,
                 std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The pitch is the distance between row starts, in bytes for this 8-bit format: a picture 100
    // pixels wide needs at least 300.
    return WritePng(path, image, rows, pitch, why);
}

// Pixels hold 0xAARRGGBB words: in memory, on this little-endian machine, B, G, R, A.
bool WritePngArgb(const std::string& path, const Pixels& picture, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_BGRA;
    return WritePng(path, image, picture.argb.data(), picture.width * 4, why);
}

// The header says how large the picture is; nothing is made for it until that fits.
bool ReadPngArgb(const std::string& path, PictureBounds bounds, Pixels& picture, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        if (image.width > static_cast<png_uint_32>(bounds.width) ||
            image.height > static_cast<png_uint_32>(bounds.height)) {
            why = "it says it is " + std::to_string(image.width) + " x " +
                  std::to_string(image.height) + " pixels, more than the " +
                  std::to_string(bounds.width) + " x " + std::to_string(bounds.height) +
                  " it may be";
            png_image_free(&image);
            return false;
        }
        // Set between the two read calls: it makes libpng convert whatever the file holds to four
        // bytes a pixel, the layout Pixels uses.
        image.format = PNG_FORMAT_BGRA;
        Pixels read(static_cast<int>(image.width), static_cast<int>(image.height));
        // A stride of 0 means rows packed without gaps, as `read` holds them. The caller's
        // `picture` is replaced only on success, so a failed read leaves it as it was.
        if (png_image_finish_read(&image, nullptr, read.argb.data(), 0, nullptr)) {
            picture = std::move(read);
            return true;
        }
    }
    why = image.message[0] ? image.message : "cannot read the file";
    png_image_free(&image);
    return false;
}

} // namespace platform::sdl
