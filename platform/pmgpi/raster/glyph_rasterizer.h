#pragma once
// Rendering a face's code page 850 glyphs into an atlas.
#include <string>

#include "freetype_owners.h"
#include "glyph_atlas.h"

namespace vx {

// Controls get neither a glyph nor an advance.
constexpr bool isControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Sets the advance of all 256 characters at the face's current size, hinted, rendering only
// the lower-case letters (the metrics need their extents); the rest render on first use
// through renderGlyph. False with a reason when the face cannot load plain ASCII.
bool loadCodePage850(FT_Face face, GlyphAtlas& atlas, std::string& error);

// Renders one character into the atlas, hinted and antialiased; false when the face will not.
bool renderGlyph(FT_Face face, unsigned char c, GlyphAtlas& atlas);

}  // namespace vx
