/*
 * Checks accelerator tables, the dialog include and icons in two ways: resources embedded in the
 * program must hold known values, and small hand-made ones must survive a build and a parse or be
 * refused once damaged. Program data arrives as raw bytes from programResource and goes to a
 * parser, or to a ByteReader where the stored layout itself is under test. The hand-made icon
 * tests start from fourPixels.
 */
#include <gtest/gtest.h>

#include "accel_table.h"
#include "byte_reader.h"
#include "dialog_include.h"
#include "icon_image.h"
#include "res_fixture.h"

namespace vx::res::test {
namespace {

TEST(ProgramAccelerators, SevenEntriesInOrder) {
    const auto bytes = programResource(ResourceType::acceleratorTable, 1);
    // Seven entries of six bytes after a four-byte header: 7 * 6 + 4 = 46.
    EXPECT_EQ(bytes.size(), 46u);
    auto table = parseAccelTable(bytes);
    ASSERT_TRUE(table.ok()) << table.error();
    EXPECT_EQ(table->codepage, 850);
    const std::vector<AccelEntry> expected = {
        {0x000A, 0x22, 12}, {0x0002, 0x22, 40}, {0x0011, 0x77, 20}, {0x0011, 0x6C, 21},
        {0x0011, 0x67, 22}, {0x0011, 0x64, 23}, {0x0011, 0x62, 24},
    };
    EXPECT_EQ(table->entries, expected);
}

TEST(AccelTable, SizeMustMatchCount) {
    // Two entries take 4 + 2 * 6 = 16 bytes. Dropping one leaves 15 and the two pushes then give
    // 17, so the table is tried one byte short and one byte long.
    std::vector<std::uint8_t> bytes = *buildAccelTable({850, {{1, 2, 3}, {4, 5, 6}}});
    EXPECT_TRUE(parseAccelTable(bytes).ok());
    bytes.pop_back();
    EXPECT_FALSE(parseAccelTable(bytes).ok());
    bytes.push_back(0);
    bytes.push_back(0);
    EXPECT_FALSE(parseAccelTable(bytes).ok());
}

TEST(ProgramDialogInclude, NamesTheIdHeader) {
    const auto bytes = programResource(ResourceType::dialogInclude, 1);
    // The explicit length 10 keeps the stored closing zero in the comparison; without it the
    // string would stop after nine characters. The parsed name below comes without that zero.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("VEXOLAN.H\0", 10));
    auto name = parseDialogInclude(bytes);
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(*name, "VEXOLAN.H");
}

TEST(ProgramIcon, HeaderFields) {
    const auto bytes = programResource(ResourceType::pointer, 1);
    ASSERT_EQ(bytes.size(), 288u);
    ByteReader in(bytes);
    std::uint8_t t0 = 0, t1 = 0;
    std::uint32_t size = 0, offBits = 0, infoSize = 0;
    std::int16_t hotX = 0, hotY = 0;
    std::uint16_t cx = 0, cy = 0, planes = 0, bits = 0;
    // Each read starts where the last one ended, so the order is the stored layout: info header
    // size at 14, height at 20, bit count at 24.
    ASSERT_TRUE(in.u8(t0) && in.u8(t1) && in.u32(size) && in.i16(hotX) && in.i16(hotY) && in.u32(offBits) &&
                in.u32(infoSize) && in.u16(cx) && in.u16(cy) && in.u16(planes) && in.u16(bits));
    EXPECT_EQ(std::string({char(t0), char(t1)}), "IC");
    EXPECT_EQ(size, 288u);
    EXPECT_EQ(hotX, 16);
    EXPECT_EQ(hotY, 16);
    EXPECT_EQ(offBits, 32u);
    EXPECT_EQ(infoSize, 12u);
    EXPECT_EQ(cx, 32);
    // Twice the picture's 32 rows, since the XOR and AND masks are stacked in one bitmap. At four
    // bytes a row that is 256 bytes, which after 32 of headers and colours gives 288.
    EXPECT_EQ(cy, 64);
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(bits, 1);
    const std::vector<std::uint8_t> colours(bytes.begin() + 26, bytes.begin() + 32);
    EXPECT_EQ(colours, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255}));
}

TEST(ProgramIcon, PictureHasAllFourKindsOfPixel) {
    auto icon = parseIcon(programResource(ResourceType::pointer, 1));
    ASSERT_TRUE(icon.ok()) << icon.error();
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(icon->pixel(x, y), IconPixel::transparent) << x << "," << y;
    int counts[4] = {};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ++counts[static_cast<int>(icon->pixel(x, y))];
    EXPECT_GT(counts[static_cast<int>(IconPixel::black)], 0);
    EXPECT_GT(counts[static_cast<int>(IconPixel::white)], 0);
    EXPECT_GT(counts[static_cast<int>(IconPixel::inverted)], 0);
    // The monitor's frame inverts, its screen is black: the frame's top edge and the screen's
    // top left, as drawn.
    EXPECT_EQ(icon->pixel(10, 1), IconPixel::inverted);
    EXPECT_EQ(icon->pixel(7, 3), IconPixel::black);
}

// A 2 x 2 icon, one pixel of each kind, stored bottom row first with XOR before AND.
IconImage fourPixels() {
    // Both masks list the top row first, left to right, so index 2 is the bottom left pixel. AND 0
    // shows the XOR bit as black or white; AND 1 keeps the background, inverted where XOR is 1.
    IconImage image;
    image.width = 2;
    image.height = 2;
    image.hotspotX = 1;
    image.hotspotY = 0;
    //            black white / transparent inverted
    image.andMask = {0, 0, 1, 1};
    image.xorMask = {0, 1, 0, 1};
    return image;
}

TEST(IconImage, StoredRowsAndMasks) {
    auto bytes = buildIcon(fourPixels());
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // Two masks of two rows, each row padded to four bytes though its pixels need only two bits.
    ASSERT_EQ(bytes->size(), 32u + 4 * 4);
    // XOR rows: bottom (transparent, inverted) = 01, top (black, white) = 01; AND rows:
    // bottom 11, top 00. Leftmost pixel in the top bit.
    EXPECT_EQ((*bytes)[32], 0x40);
    EXPECT_EQ((*bytes)[36], 0x40);
    EXPECT_EQ((*bytes)[40], 0xC0);
    EXPECT_EQ((*bytes)[44], 0x00);

    auto parsed = parseIcon(*bytes);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->andMask, fourPixels().andMask);
    EXPECT_EQ(parsed->xorMask, fourPixels().xorMask);
    EXPECT_EQ(parsed->hotspotX, 1);
    EXPECT_EQ(parsed->kind, IconKind::icon);
}

TEST(IconImage, DrawnOverABackground) {
    const IconImage image = fourPixels();
    EXPECT_EQ(image.argb(), (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF, 0, kInvertedArgb}));
    // Black and white cover the background, transparent lets it through, and inverted gives
    // 0xFFFFFF ^ 0x123456 = 0xEDCBA9.
    EXPECT_EQ(image.composite(0x123456u), (std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x123456, 0xEDCBA9}));
    const std::vector<std::uint32_t> picture = {0x111111, 0x222222, 0x00FF00, 0xFF0000};
    EXPECT_EQ(image.composite(std::span<const std::uint32_t>(picture)),
              (std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x00FF00, 0x00FFFF}));
}

TEST(IconImage, DamagedBitmapsAreRefused) {
    const std::vector<std::uint8_t> good = *buildIcon(fourPixels());
    // Changes one byte of a copy, so a refusal can be traced to that field.
    auto withByte = [&](std::size_t at, std::uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    EXPECT_FALSE(parseIcon(withByte(0, 'B')).ok());  // neither IC nor PT
    EXPECT_FALSE(parseIcon(withByte(2, 99)).ok());   // size field
    EXPECT_FALSE(parseIcon(withByte(14, 40)).ok());  // info header size
    EXPECT_FALSE(parseIcon(withByte(20, 3)).ok());   // odd height
    EXPECT_FALSE(parseIcon(withByte(24, 4)).ok());   // 4 bits per pixel
    EXPECT_FALSE(parseIcon(std::vector<std::uint8_t>(good.begin(), good.end() - 1)).ok());
}

}  // namespace
}  // namespace vx::res::test
