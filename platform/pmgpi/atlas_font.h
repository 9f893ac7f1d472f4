#pragma once
// A raster font whose glyphs live in one atlas of coverage bitmaps.
#include <memory>

#include "font.h"
#include "glyph_atlas.h"

namespace vx {

class AtlasFont : public Font {
public:
    // The metrics are brought within bounds here, the glyphs as the atlas takes them.
    AtlasFont(FontInfo info, GlyphAtlas atlas) : info_(boundedFontInfo(std::move(info))), atlas_(std::move(atlas)) {}

    const FontInfo& info() const override { return info_; }
    int advance(unsigned char c) const override { return drawnGlyph(c).advance; }
    int textWidth(const unsigned char* text, int count) const override;
    void draw(Surface& surface, int x, int baseline, const unsigned char* text, int count, Rgb colour,
              const Rect& clip) const override;

    // The glyph of `c` as drawn and its coverage, for the graphical module to hand out.
    const GlyphBox& glyphOf(unsigned char c) const { return drawnGlyph(c); }
    const std::uint8_t* coverageOf(const GlyphBox& box) const { return atlas_.coverage(box); }

protected:
    // The glyph as measured and drawn; a font that renders on first use does so here.
    virtual const GlyphBox& drawnGlyph(unsigned char c) const { return atlas_.glyph(c); }
    const GlyphAtlas& atlas() const { return atlas_; }
    GlyphAtlas& atlasToFill() const { return atlas_; }

private:
    Rect inkBox(int x, int baseline, const unsigned char* text, int count) const;

    FontInfo info_;
    // Glyphs rendered on first use join it while the font is otherwise unchanged.
    mutable GlyphAtlas atlas_;
};

// A font with every glyph already in the atlas.
std::unique_ptr<Font> makeAtlasFont(FontInfo info, GlyphAtlas atlas);

}  // namespace vx
