// PNG screenshots: what is written reads back as the same pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <png.h>
#include <unistd.h>

#include "png_writer.h"

namespace vx {
namespace {

// Holds the pixels as packed RGB, three bytes each, with rows following one another without
// padding.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    // Nothing is range checked. In the 7 by 5 test image, pixel (6, 4) starts at byte (4 * 7 + 6)
    // * 3 = 102 of 105.
    Rgb at(int x, int y) const {
        const std::uint8_t* p = &rgb[(std::size_t(y) * width + x) * 3];
        return Rgb(p[0]) << 16 | Rgb(p[1]) << 8 | p[2];
    }
};

// Reads the file twice: libpng's simplified API decodes the pixels to RGB, then the raw header
// bytes give the stored format, which that conversion would hide.
bool readPng(const std::string& path, Decoded& out, png_byte& colourType, png_byte& bitDepth) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks libpng for tightly packed rows, the layout at() relies on.
    bool ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
    // What the file itself says, not what the reader converted it to.
    FILE* f = std::fopen(path.c_str(), "rb");
    unsigned char header[26] = {};
    if (f) {
        ok = ok && std::fread(header, 1, sizeof header, f) == sizeof header;
        std::fclose(f);
    }
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length, 4-byte type,
    // width and height. That makes 24 bytes, so bit depth is byte 24 and colour type byte 25.
    bitDepth = header[24];
    colourType = header[25];
    return ok;
}

class PngWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("vx_png_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

TEST_F(PngWriter, SurfaceReadsBackPixelForPixel) {
    RasterSurface s({7, 5});
    s.fill(s.bounds(), 0x102030);
    s.setPixel(0, 0, 0xFF0000);
    s.setPixel(6, 0, 0x00FF00);
    s.setPixel(0, 4, 0x0000FF);
    s.setPixel(6, 4, 0xFFFFFF);
    // Covers columns 2 to 4 and rows 1 to 2, so the four marked corners survive and a flipped or
    // shifted image shows.
    s.fill({2, 1, 5, 3}, 0x808081);
    std::string error;
    ASSERT_TRUE(writePng(s, path("shot.png"), error)) << error;

    Decoded png;
    png_byte colourType = 0, bitDepth = 0;
    ASSERT_TRUE(readPng(path("shot.png"), png, colourType, bitDepth));
    EXPECT_EQ(colourType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(bitDepth, 8);
    ASSERT_EQ(png.width, 7);
    ASSERT_EQ(png.height, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(png.at(x, y), s.pixel(x, y)) << x << "," << y;
}

TEST_F(PngWriter, PitchSkipsPaddingAndTheTopByteIsIgnored) {
    // Rows are two pixels wide but three apart, so the third value of each row must not reach the
    // file. The top bytes differ to show that none of them changes the colour.
    const std::uint32_t pixels[] = {0xFF112233, 0x00445566, 0xDEADBEEF,
                                    0x00778899, 0x80AABBCC, 0xDEADBEEF};
    std::string error;
    ASSERT_TRUE(writePng(pixels, 2, 2, 3, path("raw.png"), error)) << error;
    Decoded png;
    png_byte colourType = 0, bitDepth = 0;
    ASSERT_TRUE(readPng(path("raw.png"), png, colourType, bitDepth));
    ASSERT_EQ(png.width, 2);
    ASSERT_EQ(png.height, 2);
    EXPECT_EQ(png.at(0, 0), 0x112233u);
    EXPECT_EQ(png.at(1, 0), 0x445566u);
    EXPECT_EQ(png.at(0, 1), 0x778899u);
    EXPECT_EQ(png.at(1, 1), 0xAABBCCu);
}

TEST_F(PngWriter, FailuresAreReportedAndLeaveNoFile) {
    std::string error;
    RasterSurface s({4, 4});
    EXPECT_FALSE(writePng(s, path("missing/dir/shot.png"), error));
    EXPECT_NE(error.find("missing/dir/shot.png"), std::string::npos) << error;

    error.clear();
    // A surface without columns has no pixels to write: the call must fail with a message and
    // create no file.
    RasterSurface empty({0, 3});
    EXPECT_FALSE(writePng(empty, path("empty.png"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path("empty.png")));
}

}  // namespace
}  // namespace vx
