#include "atlas_font.h"

#include "raster_surface.h"

namespace vx {

int AtlasFont::textWidth(const unsigned char* text, int count) const {
    int w = 0;
    for (int i = 0; i < count; ++i) w += drawnGlyph(text[i]).advance;
    return w;
}

void AtlasFont::draw(Surface& surface, int x, int baseline, const unsigned char* text, int count, Rgb colour,
                     const Rect& clip) const {
    // Cells have their own font; pixels drawn here would mean nothing there.
    if (surface.kind() != Surface::Kind::Raster) return;
    auto& raster = static_cast<RasterSurface&>(surface);
    // The run's damage is recorded once, after its glyphs, and covers every glyph's: the damage
    // list grows by one rectangle per run, and no glyph searches it.
    Rect ink;
    int pen = x;
    for (int i = 0; i < count; ++i) {
        const GlyphBox& g = drawnGlyph(text[i]);
        if (g.width > 0 && g.height > 0) {
            raster.blendMaskInDamage(pen + g.left, baseline - g.top, g.width, g.height, atlas_.coverage(g), g.width,
                                     colour, clip);
            ink = ink.unite(Rect::fromSize(pen + g.left, baseline - g.top, g.width, g.height));
        }
        pen += g.advance;
    }
    surface.damage(ink.intersect(clip));
}

std::unique_ptr<Font> makeAtlasFont(FontInfo info, GlyphAtlas atlas) {
    return std::make_unique<AtlasFont>(std::move(info), std::move(atlas));
}

}  // namespace vx
