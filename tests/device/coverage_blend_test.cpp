// Text's blend of a colour through coverage: exact rounding in every channel, for every
// coverage, at every row length, and nothing touched past the row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "coverage_blend.h"

namespace vx {
namespace {

std::uint32_t expected(std::uint32_t colour, std::uint32_t under, unsigned m) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double ink = (colour >> shift) & 0xFF, old = (under >> shift) & 0xFF;
        out |= std::uint32_t(std::lround((ink * m + old * (255 - m)) / 255.0)) << shift;
    }
    return out;
}

TEST(CoverageBlend, EveryCoverageRoundsEachChannelOnItsOwn) {
    // Channels at both ends of their range next to each other, where a carry would show.
    for (std::uint32_t colour : {0xFFFFFFu, 0x000000u, 0xFF0080u, 0x12FE01u}) {
        for (std::uint32_t under : {0x000000u, 0xFFFFFFu, 0x00FF7Fu, 0x808080u}) {
            std::vector<std::uint32_t> row(256, under);
            std::vector<std::uint8_t> mask(256);
            for (int m = 0; m < 256; ++m) mask[m] = std::uint8_t(m);
            blendCoverage(row.data(), 256, mask.data(), 256, 256, 1, colour);
            for (int m = 0; m < 256; ++m)
                ASSERT_EQ(row[m], expected(colour, under, unsigned(m)))
                    << std::hex << "colour " << colour << " over " << under << std::dec << " at coverage " << m;
        }
    }
}

TEST(CoverageBlend, RowsOfEveryLengthStopAtTheirEnd) {
    constexpr std::uint32_t kGuard = 0x5A5A5A;
    for (int count = 0; count <= 11; ++count) {
        SCOPED_TRACE(count);
        std::vector<std::uint32_t> row(count + 1, 0x204060);
        row[count] = kGuard;
        std::vector<std::uint8_t> mask(count + 4, 0xFF);  // coverage past the row must not count
        for (int i = 0; i < count; ++i) mask[i] = std::uint8_t((i * 97 + 13) % 256);
        blendCoverage(row.data(), count + 1, mask.data(), count + 4, count, 1, 0xC0FFEE);
        for (int i = 0; i < count; ++i) EXPECT_EQ(row[i], expected(0xC0FFEE, 0x204060, mask[i])) << i;
        EXPECT_EQ(row[count], kGuard);
    }
}

TEST(CoverageBlend, EmptyAndFullGroupsLeaveThePixelOrPutTheColour) {
    std::vector<std::uint32_t> row = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::uint8_t mask[] = {0, 0, 0, 0, 255, 255, 255, 255, 0};
    blendCoverage(row.data(), 9, mask, 9, 9, 1, 0xABCDEF);
    EXPECT_EQ(row, (std::vector<std::uint32_t>{1, 2, 3, 4, 0xABCDEF, 0xABCDEF, 0xABCDEF, 0xABCDEF, 9}));
}

// A glyph's block: each row starts a pitch further on in the pixels and in the mask, and
// the pixels beside the block are left alone.
TEST(CoverageBlend, BlocksFollowBothPitches) {
    constexpr int kPitch = 8, kMaskPitch = 5;
    std::vector<std::uint32_t> pixels(kPitch * 3, 0x101010);
    std::vector<std::uint8_t> mask(kMaskPitch * 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) mask[y * kMaskPitch + x] = std::uint8_t(255 - 40 * (x + 3 * y));
    blendCoverage(pixels.data() + 1, kPitch, mask.data(), kMaskPitch, 3, 3, 0xF0F0F0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < kPitch; ++x) {
            const bool inside = x >= 1 && x < 4;
            const std::uint32_t want =
                inside ? expected(0xF0F0F0, 0x101010, mask[y * kMaskPitch + x - 1]) : 0x101010u;
            EXPECT_EQ(pixels[y * kPitch + x], want) << x << "," << y;
        }
}

}  // namespace
}  // namespace vx
