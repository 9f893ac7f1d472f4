#pragma once
// A raster font whose glyphs all live in one pre-rendered atlas.
#include <memory>

#include "font.h"
#include "glyph_atlas.h"

namespace vx {

std::unique_ptr<Font> makeAtlasFont(FontInfo info, GlyphAtlas atlas);

}  // namespace vx
