/*
 * Turns code page 850 characters into coverage bitmaps and advances in a GlyphAtlas, and measures
 * the widest advance, all through FreeType. Each load overwrites the face's one glyph slot, so its
 * numbers and bitmap are taken out before the next load. The face must come with its pixel size
 * set, since nothing here sets it.
 */
#include "glyph_rasterizer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include FT_ADVANCES_H

#include "cp850.h"

namespace vx {

namespace {

// FreeType answers 0 for a character the face lacks, and glyph 0 is the missing-glyph picture, so
// such a character normally still loads.
FT_UInt charIndex(FT_Face face, unsigned char c) { return FT_Get_Char_Index(face, FT_ULong(cp850ToUnicode(c))); }

bool loadGlyph(FT_Face face, unsigned char c) { return FT_Load_Glyph(face, charIndex(face, c), FT_LOAD_DEFAULT) == 0; }

}  // namespace

bool renderGlyph(FT_Face face, unsigned char c, GlyphAtlas& atlas) {
    if (!loadGlyph(face, c)) return false;
    FT_GlyphSlot slot = face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBox box;
    box.advance = roundPixels(slot->advance.x);
    // The smooth renderer writes top-down 8-bit coverage; anything else is left blank.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch > 0 && bitmap.width > 0 && bitmap.rows > 0) {
        box.left = slot->bitmap_left;
        box.top = slot->bitmap_top;
        box.width = int(bitmap.width);
        box.height = int(bitmap.rows);
        box.offset = atlas.addBitmap(bitmap.buffer, box.width, box.height, bitmap.pitch);
    }
    // A glyph without coverage, such as the space, is still recorded for its advance.
    atlas.setGlyph(c, box);
    return true;
}

bool renderLowerCase(FT_Face face, GlyphAtlas& atlas, std::string& error) {
    for (unsigned char c = 'a'; c <= 'z'; ++c) {
        if (renderGlyph(face, c, atlas)) continue;
        error = std::string("font ") + (face->family_name ? face->family_name : "?") +
                " cannot render the character '" + char(c) + "'";
        return false;
    }
    return true;
}

int widestAdvance(FT_Face face) {
    // (unhinted advance, character), widest first.
    std::vector<std::pair<int, unsigned char>> unhinted;
    unhinted.reserve(256);
    for (int code = 0; code < 256; ++code) {
        auto c = static_cast<unsigned char>(code);
        if (isControlCharacter(c)) continue;
        FT_Fixed advance = 0;  // 16.16
        // The shift by 10 turns 16.16 into 26.6: 7.5 pixels is 491520, which becomes 480.
        if (FT_Get_Advance(face, charIndex(face, c), FT_LOAD_NO_HINTING, &advance) == 0)
            unhinted.emplace_back(roundPixels(advance >> 10), c);
    }
    std::stable_sort(unhinted.begin(), unhinted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    // With unhinted advances 12, 11 and 10, where the first hints to 11, the second is still
    // loaded because it may reach 12; if it does, 10 ends the loop.
    for (const auto& [advance, c] : unhinted) {
        // Hinted, this one and all after it come to at most advance + 1: none can be wider.
        if (advance < widest) break;
        if (loadGlyph(face, c)) widest = std::max(widest, roundPixels(face->glyph->advance.x));
        if (FT_IS_FIXED_WIDTH(face)) break;
    }
    return widest;
}

}  // namespace vx
