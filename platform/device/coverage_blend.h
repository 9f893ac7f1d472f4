#pragma once
// Blending a colour into a row of pixels through 8-bit coverage, the inner loop of text.
#include <cstdint>

namespace vx {

// pixel = (colour * m + pixel * (255 - m)) / 255 in each of the four bytes, rounded, where m
// is the pixel's coverage: 0 leaves it as it is and 255 puts the colour itself. A block of
// `width` by `height`, its rows `pixelPitch` pixels and `maskPitch` bytes apart.
void blendCoverage(std::uint32_t* pixels, int pixelPitch, const std::uint8_t* mask, int maskPitch, int width,
                   int height, std::uint32_t colour);

}  // namespace vx
