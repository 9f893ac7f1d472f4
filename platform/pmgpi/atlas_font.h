#pragma once
// A raster font whose glyphs live in one atlas of coverage bitmaps.
#include <array>
#include <memory>

#include "font.h"
#include "glyph_atlas.h"

namespace vx {

class AtlasFont : public Font {
public:
    // The metrics are brought within bounds here, the glyphs as the atlas takes them.
    // `whole`: every glyph is in the atlas already; otherwise each is fetched on first use.
    AtlasFont(FontInfo info, GlyphAtlas atlas, bool whole = true)
        : info_(boundedFontInfo(std::move(info))), atlas_(std::move(atlas)) {
        fetched_.fill(whole);
    }

    const FontInfo& info() const override { return info_; }
    int advance(unsigned char c) const override { return drawnGlyph(c).advance; }
    int textWidth(const unsigned char* text, int count) const override;
    void draw(Surface& surface, int x, int baseline, const unsigned char* text, int count, Rgb colour,
              const Rect& clip) const override;

    // The glyph of `c` as drawn and its coverage, for the graphical module to hand out.
    const GlyphBox& glyphOf(unsigned char c) const { return drawnGlyph(c); }
    const std::uint8_t* coverageOf(const GlyphBox& box) const { return atlas_.coverage(box); }

protected:
    // Brings the glyph of `c` into the atlas; called once for each glyph of a font that is
    // not whole, the first time the glyph is measured or drawn.
    virtual void fetchGlyph(unsigned char) const {}
    const GlyphAtlas& atlas() const { return atlas_; }
    GlyphAtlas& atlasToFill() const { return atlas_; }

private:
    // Not virtual, and asked inline: every character measured or drawn comes through here.
    const GlyphBox& drawnGlyph(unsigned char c) const {
        if (!fetched_[c]) [[unlikely]] {
            fetched_[c] = true;
            fetchGlyph(c);
        }
        return atlas_.glyph(c);
    }

    FontInfo info_;
    // Glyphs rendered on first use join it while the font is otherwise unchanged.
    mutable GlyphAtlas atlas_;
    mutable std::array<bool, 256> fetched_;
};

// A font with every glyph already in the atlas.
std::unique_ptr<Font> makeAtlasFont(FontInfo info, GlyphAtlas atlas);

}  // namespace vx
