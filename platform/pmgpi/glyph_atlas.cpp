/*
 * Packs a bitmap's rows into the shared coverage buffer, `width` bytes apart, and returns the
 * offset of the first.
 */
#include "glyph_atlas.h"

namespace vx {

std::size_t GlyphAtlas::addBitmap(const std::uint8_t* rows, int width, int height, int pitch) {
    std::size_t start = coverage_.size();
    if (width <= 0 || height <= 0) return start;
    coverage_.reserve(start + std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // With width 5 and pitch 8, row 2 is read from byte 16.
        const std::uint8_t* row = rows + std::ptrdiff_t(y) * pitch;
        coverage_.insert(coverage_.end(), row, row + width);
    }
    return start;
}

}  // namespace vx
