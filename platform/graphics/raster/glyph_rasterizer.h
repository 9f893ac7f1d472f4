#pragma once
// Rendering a face's code page 850 glyphs into an atlas.
#include <string>

#include "freetype_owners.h"
#include "glyph_atlas.h"

namespace vx {

// What renderGlyph and measureFace make of a face; the glyph cache keys its files with it, so
// any change to what they produce must count it up.
inline constexpr int kGlyphRendering = 1;

// Controls get neither a glyph nor an advance.
constexpr bool isControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Renders the lower-case letters, whose extents the metrics need; the other characters render
// on first use through renderGlyph. False with a reason when the face cannot render one.
bool renderLowerCase(FT_Face face, GlyphAtlas& atlas, std::string& error);

// The widest hinted advance of the 256 characters, loading only those that may have it.
// Hinting moves an advance by at most a pixel, so a character whose unhinted advance (read
// from the face's tables, without loading its glyph) is narrower than the widest found so
// far cannot be wider once hinted; of a fixed-pitch face one stands for all.
int widestAdvance(FT_Face face);

// Renders one character into the atlas, hinted and antialiased; false when the face will not.
bool renderGlyph(FT_Face face, unsigned char c, GlyphAtlas& atlas);

}  // namespace vx
