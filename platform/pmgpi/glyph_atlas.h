#pragma once
// The glyphs of the 256 code page 850 characters, rendered once into one coverage buffer
// so that drawing text only reads memory.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "font.h"

namespace vx {

struct GlyphBox {
    int advance = 0;
    int left = 0;      // from the pen position to the bitmap's left edge
    int top = 0;       // from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    std::size_t offset = 0;  // of the first coverage byte; rows are `width` bytes apart
};

// Whether a font may use `box` as it is: an advance from 0 to kMostFontExtent, the bitmap's
// offsets within that either way and its sides no longer.
constexpr bool glyphInBounds(const GlyphBox& box) {
    auto within = [](int v, int least) { return v >= least && v <= kMostFontExtent; };
    return within(box.advance, 0) && within(box.left, -kMostFontExtent) && within(box.top, -kMostFontExtent) &&
           within(box.width, 0) && within(box.height, 0);
}

// `box` brought within bounds; a bitmap too large is left out, as its rows cannot be cut.
constexpr GlyphBox boundedGlyph(GlyphBox box) {
    box.advance = std::clamp(box.advance, 0, kMostFontExtent);
    box.left = std::clamp(box.left, -kMostFontExtent, kMostFontExtent);
    box.top = std::clamp(box.top, -kMostFontExtent, kMostFontExtent);
    if (box.width <= 0 || box.height <= 0 || box.width > kMostFontExtent || box.height > kMostFontExtent)
        box.width = box.height = 0;
    return box;
}

class GlyphAtlas {
public:
    // Copies a coverage bitmap into the atlas and returns where it starts; several glyphs
    // may share one bitmap.
    std::size_t addBitmap(const std::uint8_t* rows, int width, int height, int pitch) {
        std::size_t start = coverage_.size();
        if (width <= 0 || height <= 0) return start;
        // Rows that follow each other, as a kept glyph's do, come in one piece.
        if (pitch == width) {
            const std::size_t bytes = std::size_t(width) * std::size_t(height);
            coverage_.resize(start + bytes);
            std::copy_n(rows, bytes, coverage_.begin() + std::ptrdiff_t(start));
            return start;
        }
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = rows + std::ptrdiff_t(y) * pitch;
            coverage_.insert(coverage_.end(), row, row + width);
        }
        return start;
    }
    // Every glyph a font draws passes here, wherever it came from.
    void setGlyph(unsigned char c, const GlyphBox& box) { glyphs_[c] = boundedGlyph(box); }
    // Room for `bytes` of coverage in all, for a caller that knows what is to come.
    void reserve(std::size_t bytes) { coverage_.reserve(bytes); }

    const GlyphBox& glyph(unsigned char c) const { return glyphs_[c]; }
    const std::uint8_t* coverage(const GlyphBox& box) const { return coverage_.data() + box.offset; }
    std::size_t bytes() const { return coverage_.size(); }

private:
    std::array<GlyphBox, 256> glyphs_{};
    std::vector<std::uint8_t> coverage_;
};

}  // namespace vx
