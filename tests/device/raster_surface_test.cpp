#include <gtest/gtest.h>

#include <vector>

#include "raster_surface.h"

namespace vx {
namespace {

// A screen that follows its host window: each size starts black and whole, in the block kept
// from the largest size seen, and drawing lands at the new row length.
TEST(RasterSurfaceResize, KeepsItsBlockWithinTheLargestSizeSeen) {
    RasterSurface s({100, 50});
    const std::uint32_t* block = s.data();
    struct Case {
        Size size;
        bool sameBlock;
    } cases[] = {
        {{60, 80}, true},    // fewer pixels, another row length
        {{100, 50}, true},
        {{10, 10}, true},
        {{120, 50}, false},  // more than ever held
        {{100, 60}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.w << "x" << c.size.h);
        s.fill(s.bounds(), 0xFF00FF);
        s.clearDamage();
        s.resize(c.size);
        EXPECT_EQ(s.data() == block, c.sameBlock);
        block = s.data();
        EXPECT_EQ(s.size(), c.size);
        EXPECT_EQ(s.pitch(), c.size.w);
        EXPECT_EQ(s.damaged().bounds(), s.bounds());
        long lit = 0;
        for (int y = 0; y < c.size.h; ++y)
            for (int x = 0; x < c.size.w; ++x) lit += s.pixel(x, y) != 0;
        EXPECT_EQ(lit, 0);
        s.setPixel(c.size.w - 1, 1, 0x123456);
        EXPECT_EQ(s.data()[std::size_t(c.size.w) * 2 - 1], 0x123456u);
    }
}

// A fill covers its rectangle exactly at every width the row loops split differently (the
// narrow loop, the steps of four, eight and thirty-two, the tails), starting at odd columns,
// and leaves every pixel around it alone.
TEST(RasterSurfaceFill, CoversExactlyItsRectangleAtEveryWidth) {
    constexpr std::uint32_t kAround = 0x0A0B0C, kInk = 0xC0FFEE;
    RasterSurface s({80, 6});
    for (int w : {1, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 39, 40, 63, 64, 65, 77}) {
        for (int x0 : {0, 1, 3}) {
            if (x0 + w > 80) continue;
            SCOPED_TRACE(testing::Message() << "width " << w << " from " << x0);
            s.fill(s.bounds(), kAround);
            s.fill({x0, 1, x0 + w, 5}, kInk);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 80; ++x) {
                    const bool inside = y >= 1 && y < 5 && x >= x0 && x < x0 + w;
                    ASSERT_EQ(s.pixel(x, y), inside ? kInk : kAround) << x << "," << y;
                }
        }
    }
}

// Drawn into pixels kept elsewhere with rows longer than the screen (a window surface): every
// drawing operation lands a pitch apart and leaves the rest of each row alone; a size the
// pixels have no room for goes to a block of its own, and the pixels given up are not touched.
TEST(RasterSurfaceDrawInto, DrawsAPitchApartInsidePixelsItDoesNotOwn) {
    constexpr int kPitch = 40;
    constexpr std::uint32_t kPadding = 0xABCDEF;
    std::vector<std::uint32_t> window(std::size_t(kPitch) * 20, kPadding);
    RasterSurface s(Size{});
    s.drawInto(window.data(), kPitch, {32, 20});
    EXPECT_EQ(s.size(), (Size{}));
    s.resize({32, 20});
    ASSERT_EQ(s.data(), window.data());
    EXPECT_EQ(s.pitch(), kPitch);
    EXPECT_EQ(s.damaged().bounds(), s.bounds());

    s.fill({0, 0, 32, 20}, 0x101010);
    s.setPixel(31, 19, 0xFF0000);
    s.invert({0, 0, 2, 2});
    const std::uint8_t mask[4] = {255, 255, 255, 255};
    s.blendMask(30, 0, 2, 2, mask, 2, 0x00FF00, s.bounds());
    s.move({0, 0, 32, 10}, 0, 10);
    std::unique_ptr<Surface> saved = s.copy({30, 10, 32, 12});
    s.fill({0, 0, 32, 20}, 0);
    s.paste(*saved, {0, 0}, s.bounds());
    EXPECT_EQ(window[0], 0x00FF00u);
    EXPECT_EQ(window[kPitch + 1], 0x00FF00u);
    EXPECT_EQ(s.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(s.pixel(2, 0), 0u);
    for (int y = 0; y < 20; ++y)
        for (int x = 32; x < kPitch; ++x) ASSERT_EQ(window[std::size_t(y) * kPitch + x], kPadding) << x << "," << y;

    s.resize({33, 20});
    EXPECT_NE(s.data(), window.data());
    EXPECT_EQ(s.pitch(), 33);
    s.resize({16, 8});
    EXPECT_EQ(s.data(), window.data());
    s.fill(s.bounds(), 0x222222);
    s.drawInto(nullptr, 0, {});
    s.resize({16, 8});
    EXPECT_NE(s.data(), window.data());
    s.fill(s.bounds(), 0x333333);
    EXPECT_EQ(window[0], 0x222222u);
}

}  // namespace
}  // namespace vx
