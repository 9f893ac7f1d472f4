/*
 * Loads glyphs through FreeType and records them in an atlas, at the size already set on the face.
 * loadCodePage850 goes through the code page once, storing advances and rendering just the
 * lower-case letters; a later renderGlyph replaces an advance-only entry with a complete one. Both
 * load through loadGlyph, so they share the same hinting. The face has a single glyph slot, so its
 * contents must be used before the next load.
 */
#include "glyph_rasterizer.h"

#include "cp850.h"

namespace vx {

namespace {

// A character the font lacks maps to index 0, the missing-glyph shape, which normally loads;
// failure thus means more than an absent character.
bool loadGlyph(FT_Face face, unsigned char c) {
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(cp850ToUnicode(c)));
    return FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0;
}

}  // namespace

bool renderGlyph(FT_Face face, unsigned char c, GlyphAtlas& atlas) {
    if (!loadGlyph(face, c)) return false;
    FT_GlyphSlot slot = face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBox box;
    // Set before the bitmap is looked at, so a blank such as the space still advances the line.
    box.advance = roundPixels(slot->advance.x);
    // The smooth renderer writes top-down 8-bit coverage; anything else is left blank.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch > 0 && bitmap.width > 0 && bitmap.rows > 0) {
        box.left = slot->bitmap_left;
        box.top = slot->bitmap_top;
        box.width = int(bitmap.width);
        box.height = int(bitmap.rows);
        // The pitch goes along because FreeType's rows may be longer than the glyph is wide.
        box.offset = atlas.addBitmap(bitmap.buffer, box.width, box.height, bitmap.pitch);
    }
    atlas.setGlyph(c, box);
    return true;
}

bool loadCodePage850(FT_Face face, GlyphAtlas& atlas, std::string& error) {
    // Counts in an int, since an unsigned char would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code) {
        auto c = static_cast<unsigned char>(code);
        if (isControlCharacter(c)) continue;
        const bool lowerCase = c >= 'a' && c <= 'z';
        const bool loaded = lowerCase ? renderGlyph(face, c, atlas) : loadGlyph(face, c);
        if (!loaded) {
            // Failure is fatal only for ASCII; a character from 0x80 up is skipped and the font
            // stays usable.
            if (c < 0x80) {
                error = std::string("font ") + (face->family_name ? face->family_name : "?") +
                        " cannot render the character '" + char(c) + "'";
                return false;
            }
            continue;
        }
        if (!lowerCase) {
            GlyphBox box;
            box.advance = roundPixels(face->glyph->advance.x);
            atlas.setGlyph(c, box);
        }
    }
    return true;
}

}  // namespace vx
