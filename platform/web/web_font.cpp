/*
 * Rebuilds the font for one screen height from tables compiled into the program: the height gives
 * an em in pixels, the entry made for exactly that em gives the metrics and glyph bitmaps, and
 * these become an atlas font.
 */
#include "web_font.h"

#include "atlas_font.h"
#include "device_settings.h"
#include "web_glyphs.h"

namespace vx {

std::unique_ptr<Font> openWebSystemFont(int screenHeight, std::string& error) {
    const int pixels = systemFontEmHeight(screenHeight);
    for (int i = 0; i < kWebFontSizeCount; ++i) {
        const WebFontSize& made = kWebFontSizes[i];
        if (made.pixels != pixels) continue;
        FontInfo info;
        info.family = made.family;
        info.face = made.face;
        int field = 0;
        // Matched by position alone: metrics[0] goes to the member that kFontInfoRanges names
        // first, so the tables must be made again when that list changes order.
        for (const FontInfoRange& r : kFontInfoRanges) info.*r.field = made.metrics[field++];
        info.fixedPitch = made.fixedPitch;
        info.outline = made.outline;
        GlyphAtlas atlas;
        for (int c = 0; c < 256; ++c) {
            const WebGlyph& g = made.glyphs[c];
            GlyphBox box{g.advance, g.left, g.top, g.width, g.height, 0};
            box.offset = atlas.addBitmap(made.coverage + g.offset, g.width, g.height, g.width);
            atlas.setGlyph(static_cast<unsigned char>(c), box);
        }
        return makeAtlasFont(std::move(info), std::move(atlas));
    }
    error = "no system font of " + std::to_string(pixels) + " pixels for a screen " + std::to_string(screenHeight) +
            " pixels high";
    return nullptr;
}

}  // namespace vx
