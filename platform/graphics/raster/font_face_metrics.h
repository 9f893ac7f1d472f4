#pragma once
// The metrics of a FreeType face at its current pixel size.
#include "font.h"
#include "freetype_owners.h"
#include "glyph_atlas.h"

namespace vx {

// Takes the vertical metrics from the face's size and tables, and the widths and the
// lower-case extents from the lower-case letters as rendered into the atlas, so they agree
// with what is drawn; `widestAdvance` is the widest character's.
FontInfo measureFace(FT_Face face, const GlyphAtlas& atlas, int widestAdvance);

}  // namespace vx
