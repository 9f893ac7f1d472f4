/*
 * Packs 32-bit pixels into tight three-byte rows and has libpng write them as a PNG. The surface
 * overload passes its fields on to the pointer overload, which does the work. Failure is a false
 * result with the reason in `error`; success leaves `error` untouched.
 */
#include "png_writer.h"

#include <vector>

#include <png.h>

namespace vx {

bool writePng(const RasterSurface& surface, const std::string& path, std::string& error) {
    return writePng(surface.data(), surface.size().w, surface.size().h, surface.pitch(), path, error);
}

bool writePng(const std::uint32_t* pixels, int width, int height, int pitch, const std::string& path,
              std::string& error) {
    if (width <= 0 || height <= 0 || pitch < width || !pixels) {
        error = "cannot write an empty image to " + path;
        return false;
    }
    // The cast comes first so that the product is not worked out in int: 30000 by 30000 needs
    // 2,700,000,000 bytes, more than a 32-bit int holds.
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
    std::uint8_t* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + std::size_t(y) * pitch;
        for (int x = 0; x < width; ++x) {
            *out++ = std::uint8_t(row[x] >> 16);
            *out++ = std::uint8_t(row[x] >> 8);
            *out++ = std::uint8_t(row[x]);
        }
    }
    // The simplified API keeps libpng's longjmp error handling to itself, checks the
    // close and removes a half-written file.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // The second zero is the row stride, which libpng takes as rows packed without gaps.
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    if (!ok) error = "cannot write " + path + ": " + image.message;
    png_image_free(&image);
    return ok;
}

}  // namespace vx
