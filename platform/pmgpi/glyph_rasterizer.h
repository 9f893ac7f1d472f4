#pragma once
// Rendering a face's code page 850 glyphs into an atlas.
#include <string>

#include "freetype_owners.h"
#include "glyph_atlas.h"

namespace vx {

// Renders all 256 characters at the face's current size, hinted and antialiased. Controls
// get neither a glyph nor an advance. False with a reason when the face cannot render plain
// ASCII.
bool renderCodePage850(FT_Face face, GlyphAtlas& atlas, std::string& error);

}  // namespace vx
