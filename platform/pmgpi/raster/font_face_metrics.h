#pragma once
// The metrics of a FreeType face at its current pixel size.
#include "font.h"
#include "freetype_owners.h"
#include "glyph_atlas.h"

namespace vx {

// Takes the vertical metrics from the face's size and tables, and the widths and the
// lower-case extents from the glyphs as rendered, so they agree with what is drawn.
FontInfo measureFace(FT_Face face, const GlyphAtlas& atlas);

}  // namespace vx
