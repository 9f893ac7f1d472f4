#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vx
