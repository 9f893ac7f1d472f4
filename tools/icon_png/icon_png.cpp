// vxicon RESFILE ID OUTDIR SIZE...: writes the icon with that id from a compiled resource file
// as OUTDIR/SIZExSIZE/apps/vexolan.png for each size, the layout of an icon theme.
//
// The 32 x 32 picture is scaled by whole multiples without smoothing: by the largest multiple
// that fits, centred on a transparent square when the size is no multiple of 32 (48 shows it
// at 32). Smaller sizes take one pixel of every block. Pixels that invert the background show
// as they do over the platform's light gray, since a PNG has no background to invert.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "icon_image.h"
#include "resource_file.h"

namespace {

using vx::res::IconImage;
using vx::res::IconPixel;

constexpr std::uint32_t kLightGray = 0xC0C0C0;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

Rgba pixelOf(const IconImage& icon, int x, int y) {
    std::uint32_t rgb = 0;
    switch (icon.pixel(x, y)) {
        case IconPixel::transparent: return {};
        case IconPixel::inverted: rgb = ~kLightGray & 0xFFFFFF; break;
        case IconPixel::black: rgb = icon.colours[0]; break;
        case IconPixel::white: rgb = icon.colours[1]; break;
    }
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

std::vector<Rgba> scaled(const IconImage& icon, int size) {
    std::vector<Rgba> out(std::size_t(size) * size);
    if (size >= icon.width) {
        int k = size / icon.width;
        int offset = (size - icon.width * k) / 2;
        for (int y = 0; y < icon.height * k; ++y)
            for (int x = 0; x < icon.width * k; ++x)
                out[std::size_t(y + offset) * size + x + offset] = pixelOf(icon, x / k, y / k);
        return out;
    }
    // One pixel of every block, the last: the icon's one-pixel lines (the drive slots, the
    // rows of keys) sit on odd rows and columns, so they survive.
    int block = (icon.width + size - 1) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out[std::size_t(y) * size + x] =
                pixelOf(icon, std::min(icon.width - 1, x * block + block - 1), std::min(icon.height - 1, y * block + block - 1));
    return out;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool writePng(const std::filesystem::path& path, const std::vector<Rgba>& pixels, int size) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(size), png_uint_32(size), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[std::size_t(y) * size]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "vxicon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return fail("usage: vxicon RESFILE ID OUTDIR SIZE...");
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) return fail(std::string("cannot read ") + argv[1]);
    auto file = vx::res::ResourceFile::parse(bytes);
    if (!file) return fail(std::string(argv[1]) + ": " + file.error());
    auto data = file->find(vx::res::ResourceType::pointer, std::uint16_t(std::atoi(argv[2])));
    if (!data) return fail(std::string(argv[1]) + " has no icon " + argv[2]);
    auto icon = vx::res::parseIcon(*data);
    if (!icon) return fail(icon.error());
    for (int i = 4; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) return fail(std::string("bad size ") + argv[i]);
        std::filesystem::path dir = std::filesystem::path(argv[3]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!writePng(dir / "vexolan.png", scaled(*icon, size), size)) return fail("cannot write " + (dir / "vexolan.png").string());
    }
    return 0;
}
