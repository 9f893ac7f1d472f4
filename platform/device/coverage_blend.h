#pragma once
// Blending a colour into a row of pixels through 8-bit coverage, the inner loop of text.
#include <cstdint>

namespace vx {

// row[i] = (colour * m + row[i] * (255 - m)) / 255 in each of the four bytes, rounded, where
// m is mask[i]: coverage 0 leaves a pixel as it is and 255 puts the colour itself.
void blendCoverage(std::uint32_t* row, const std::uint8_t* mask, int count, std::uint32_t colour);

}  // namespace vx
