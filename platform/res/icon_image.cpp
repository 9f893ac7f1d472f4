/*
 * Works out what an icon's pixels look like from its AND and XOR masks, alone or over a
 * background. Both composite() forms go through over() for each pixel, while pixel() and argb()
 * read the masks directly. The masks must hold width x height entries, and xorMask values must be
 * 0 or 1 because they index the colour table.
 */
#include "icon_image.h"

#include <cassert>

namespace vx::res {

namespace {

std::size_t indexOf(const IconImage& image, int x, int y) {
    assert(x >= 0 && x < image.width && y >= 0 && y < image.height);
    return static_cast<std::size_t>(y) * image.width + x;
}

}  // namespace

IconPixel IconImage::pixel(int x, int y) const {
    const std::size_t i = indexOf(*this, x, y);
    if (andMask[i]) return xorMask[i] ? IconPixel::inverted : IconPixel::transparent;
    return xorMask[i] ? IconPixel::white : IconPixel::black;
}

std::uint32_t IconImage::over(int x, int y, std::uint32_t under) const {
    const std::size_t i = indexOf(*this, x, y);
    // The XOR bit selects a colour table entry; AND keeps what lies beneath.
    const std::uint32_t kept = andMask[i] ? under & 0xFFFFFF : 0;
    // With white as colour 1, AND 1 XOR 1 over 0x123456 gives 0x123456 ^ 0xFFFFFF = 0xEDCBA9. AND
    // 1 XOR 0 leaves the background unchanged only while colour 0 is black.
    return kept ^ colours[xorMask[i]];
}

std::vector<std::uint32_t> IconImage::argb() const {
    std::vector<std::uint32_t> out(andMask.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (andMask[i]) out[i] = xorMask[i] ? kInvertedArgb : 0;
        else out[i] = 0xFF000000 | colours[xorMask[i]];
    }
    return out;
}

std::vector<std::uint32_t> IconImage::composite(std::uint32_t background) const {
    std::vector<std::uint32_t> out(andMask.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out[indexOf(*this, x, y)] = over(x, y, background);
    return out;
}

std::vector<std::uint32_t> IconImage::composite(std::span<const std::uint32_t> background) const {
    std::vector<std::uint32_t> out(andMask.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = indexOf(*this, x, y);
            out[i] = over(x, y, i < background.size() ? background[i] : 0);
        }
    return out;
}

}  // namespace vx::res
