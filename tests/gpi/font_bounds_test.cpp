// A raster font brings whatever metrics it is given within what a font can mean, so that the
// sums the window system makes of them cannot overflow.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "atlas_font.h"
#include "raster_surface.h"

namespace vx {
namespace {

TEST(FontBounds, MetricsAndGlyphsBeyondAnyFontsAreBroughtWithinBounds) {
    FontInfo info;
    for (const FontInfoRange& r : kFontInfoRanges) info.*r.field = INT_MAX;
    info.xHeight = info.strikeoutPosition = INT_MIN;
    info.emHeight = -5;
    GlyphAtlas atlas;
    const std::uint8_t ink[] = {255, 255, 255, 255};
    GlyphBox far{INT_MAX, INT_MIN, INT_MAX, 2, 2, 0};
    far.offset = atlas.addBitmap(ink, 2, 2, 2);
    atlas.setGlyph('W', far);
    atlas.setGlyph('-', GlyphBox{-7, 3, 2, 2, 2, far.offset});
    atlas.setGlyph('#', GlyphBox{5, 0, 5, kMostFontExtent + 1, 2, far.offset});
    auto font = makeAtlasFont(info, std::move(atlas));

    const FontInfo& fi = font->info();
    EXPECT_TRUE(fontInfoInBounds(fi));
    EXPECT_EQ(fi.ascender, kMostFontExtent);
    EXPECT_EQ(fi.xHeight, -kMostFontExtent);
    EXPECT_EQ(fi.emHeight, 0);
    EXPECT_EQ(font->advance('W'), kMostFontExtent);
    EXPECT_EQ(font->advance('-'), 0) << "no font moves the pen back";
    EXPECT_EQ(font->advance('#'), 5);
    // A run of the widest glyph: far more than a screen, far less than an int.
    const std::string run(2000, 'W');
    const auto* text = reinterpret_cast<const unsigned char*>(run.data());
    EXPECT_EQ(font->textWidth(text, int(run.size())), 2000 * kMostFontExtent);
    RasterSurface s({64, 64});
    font->draw(s, 0, 32, text, int(run.size()), 0xFFFFFF, s.bounds());
    font->draw(s, 0, 32, reinterpret_cast<const unsigned char*>("#"), 1, 0xFFFFFF, s.bounds());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(s.pixel(x, y), 0u) << "the far glyph lies off the surface, # is blank";
}

}  // namespace
}  // namespace vx
