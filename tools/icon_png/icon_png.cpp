// vxicon RESFILE ID OUTDIR NAME SIZE[=PICTURE]...: writes the icon with that id from a compiled
// resource file as OUTDIR/SIZExSIZE/apps/NAME.png for each size, the layout of an icon theme.
// A size given a PICTURE (the resource compiler's text picture) is drawn from that instead:
// a small icon reads better drawn for its size than shrunk.
//
// Sizes are area-averaged from the picture scaled up by whole multiples, so that 48 pixels is
// the 32-pixel picture made half as large again, not padded. A light outline a few percent of
// the size wide runs round the picture, so that its black and dark parts keep their shape on a
// dark panel; on a light one the black edges show. Pixels that invert the background show as
// they do over the platform's light gray, since a PNG has no background to invert.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "icon_image.h"
#include "icon_picture.h"
#include "resource_file.h"

namespace {

using vx::res::IconImage;
using vx::res::IconPixel;

constexpr std::uint32_t kLightGray = 0xC0C0C0;
constexpr std::uint32_t kOutline = 0xFFFFFF;
constexpr double kOutlineAlpha = 0.85;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Premultiplied, 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
};

Colour colourOf(std::uint32_t rgb, double alpha) {
    return {alpha * ((rgb >> 16) & 0xFF) / 255.0, alpha * ((rgb >> 8) & 0xFF) / 255.0, alpha * (rgb & 0xFF) / 255.0, alpha};
}

Colour pixelOf(const IconImage& icon, int x, int y) {
    switch (icon.pixel(x, y)) {
        case IconPixel::transparent: return {};
        case IconPixel::inverted: return colourOf(~kLightGray & 0xFFFFFF, 1);
        case IconPixel::black: return colourOf(icon.colours[0], 1);
        case IconPixel::white: return colourOf(icon.colours[1], 1);
    }
    return {};
}

std::vector<Rgba> scaled(const IconImage& icon, int size) {
    // Drawn on a grid `sub` times finer than the output, a whole multiple of the picture.
    const int sub = icon.width / std::gcd(size, icon.width);
    const int fine = size * sub;
    const int k = fine / icon.width;
    const int outline = std::max(1, int(std::lround(size / 40.0))) * sub;
    std::vector<Colour> grid(std::size_t(fine) * fine);
    for (int y = 0; y < fine; ++y)
        for (int x = 0; x < fine; ++x) grid[std::size_t(y) * fine + x] = pixelOf(icon, x / k, std::min(icon.height - 1, y / k));

    // The outline: every clear point within `outline` of the picture.
    const Colour light = colourOf(kOutline, kOutlineAlpha);
    std::vector<Colour> withOutline = grid;
    const int reach = outline * outline + outline;
    for (int y = 0; y < fine; ++y)
        for (int x = 0; x < fine; ++x) {
            if (grid[std::size_t(y) * fine + x].a > 0) continue;
            bool near = false;
            for (int dy = -outline; dy <= outline && !near; ++dy)
                for (int dx = -outline; dx <= outline && !near; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    near = dx * dx + dy * dy <= reach && nx >= 0 && ny >= 0 && nx < fine && ny < fine &&
                           grid[std::size_t(ny) * fine + nx].a > 0;
                }
            if (near) withOutline[std::size_t(y) * fine + x] = light;
        }

    // Each output pixel, the average of its square of the grid.
    std::vector<Rgba> out(std::size_t(size) * size);
    const double n = double(sub) * sub;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Colour sum;
            for (int j = 0; j < sub; ++j)
                for (int i = 0; i < sub; ++i) {
                    const Colour& c = withOutline[std::size_t(y * sub + j) * fine + x * sub + i];
                    sum.r += c.r, sum.g += c.g, sum.b += c.b, sum.a += c.a;
                }
            Rgba& o = out[std::size_t(y) * size + x];
            const double a = sum.a / n;
            o.a = std::uint8_t(std::lround(a * 255));
            if (a > 0) {
                o.r = std::uint8_t(std::lround(sum.r / sum.a * 255));
                o.g = std::uint8_t(std::lround(sum.g / sum.a * 255));
                o.b = std::uint8_t(std::lround(sum.b / sum.a * 255));
            }
        }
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

std::string readText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return fail("usage: vxicon RESFILE ID OUTDIR NAME SIZE[=PICTURE]...");
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof()) return fail(std::string("cannot read ") + argv[1]);
    auto file = vx::res::ResourceFile::parse(bytes);
    if (!file) return fail(std::string(argv[1]) + ": " + file.error());
    auto data = file->find(vx::res::ResourceType::pointer, std::uint16_t(std::atoi(argv[2])));
    if (!data) return fail(std::string(argv[1]) + " has no icon " + argv[2]);
    auto icon = vx::res::parseIcon(*data);
    if (!icon) return fail(icon.error());
    for (int i = 5; i < argc; ++i) {
        std::string arg = argv[i];
        std::size_t eq = arg.find('=');
        int size = std::atoi(arg.substr(0, eq).c_str());
        if (size < 8 || size > 1024) return fail("bad size " + arg);
        IconImage picture = *icon;
        if (eq != std::string::npos) {
            std::string path = arg.substr(eq + 1);
            auto drawn = vx::rc::parseIconPicture(readText(path.c_str()), path, vx::res::IconKind::icon);
            if (!drawn) return fail(drawn.error().format());
            picture = *drawn;
        }
        std::filesystem::path dir = std::filesystem::path(argv[3]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::path png = dir / (std::string(argv[4]) + ".png");
        if (!writePng(png, scaled(picture, size), size)) return fail("cannot write " + png.string());
    }
    return 0;
}
