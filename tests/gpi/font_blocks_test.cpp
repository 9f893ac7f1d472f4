// The synthetic test font: its fixed metrics, and glyphs that are solid blocks in known places.
#include <gtest/gtest.h>

#include "cell_surface.h"
#include "font.h"
#include "raster_surface.h"
#include "test_font.h"

namespace vx {
namespace {

const unsigned char* bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

TEST(TestFont, HasTheRoundMetricsPixelTestsRelyOn) {
    auto font = makeTestFont();
    const FontInfo& fi = font->info();
    EXPECT_EQ(fi.aveCharWidth, 7);
    EXPECT_EQ(fi.emInc, 10);
    EXPECT_EQ(fi.maxBaselineExt, 16);
    EXPECT_EQ(fi.ascender, 12);
    EXPECT_EQ(fi.descender, 4);
    EXPECT_EQ(fi.maxBaselineExt, fi.ascender + fi.descender);
}

TEST(TestFont, PrintableCharactersAdvanceSevenAndControlsNothing) {
    auto font = makeTestFont();
    for (int c = 0; c < 256; ++c) {
        bool control = c < 0x20 || c == 0x7F;
        EXPECT_EQ(font->advance((unsigned char)c), control ? 0 : 7) << "character " << c;
    }
    EXPECT_EQ(font->textWidth(bytes("Hello, world"), 12), 84);
}

// Every pixel of the surface: lit exactly where a 5x10 block of each non-blank character lies.
TEST(TestFont, GlyphsAreFiveByTenBlocksAboveTheBaseline) {
    auto font = makeTestFont();
    RasterSurface s({40, 30});
    const int x = 3, baseline = 20;
    font->draw(s, x, baseline, bytes("A B\x01" "C"), 5, 0xFFFFFF, s.bounds());
    // A at pen 3, the space at 10 leaves no mark, B at 17, the control takes no room, C at 24.
    auto inBlock = [&](int px, int py, int pen) { return px >= pen + 1 && px <= pen + 5 && py >= baseline - 10 && py < baseline; };
    for (int py = 0; py < 30; ++py)
        for (int px = 0; px < 40; ++px) {
            bool lit = inBlock(px, py, 3) || inBlock(px, py, 17) || inBlock(px, py, 24);
            ASSERT_EQ(s.pixel(px, py), lit ? 0xFFFFFFu : 0u) << px << "," << py;
        }
}

TEST(TestFont, DrawingStaysInsideTheClip) {
    auto font = makeTestFont();
    RasterSurface s({30, 20});
    Rect clip{4, 12, 20, 20};
    font->draw(s, 0, 15, bytes("XXXX"), 4, 0x00FF00, clip);
    int litInside = 0;
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < 30; ++px) {
            if (s.pixel(px, py) == 0) continue;
            ASSERT_TRUE(clip.contains(px, py)) << px << "," << py;
            ++litInside;
        }
    // Rows 12..14 of the blocks at columns 1-5, 8-12, 15-19 and 22-26, cut at x 4 and 20.
    EXPECT_EQ(litInside, 3 * (2 + 5 + 5));
}

// One rectangle per run keeps the damage list short on a screen full of text.
TEST(TestFont, ARunRecordsItsInkAsOneDamageRectangle) {
    auto font = makeTestFont();
    RasterSurface s({60, 20});
    s.clearDamage();
    font->draw(s, 2, 15, bytes("AB CD"), 5, 0xFFFFFF, s.bounds());
    ASSERT_EQ(s.damaged().rects().size(), 1u);
    EXPECT_EQ(s.damaged().rects()[0], (Rect{3, 5, 2 + 4 * 7 + 6, 15}));

    s.clearDamage();
    font->draw(s, 2, 15, bytes("AB CD"), 5, 0xFFFFFF, {0, 0, 12, 20});
    ASSERT_EQ(s.damaged().rects().size(), 1u);
    EXPECT_EQ(s.damaged().rects()[0], (Rect{3, 5, 12, 15}));
}

TEST(TestFont, DrawsNothingOnCells) {
    auto font = makeTestFont();
    CellSurface cells({10, 3});
    cells.clearDamage();
    font->draw(cells, 0, 2, bytes("Hi"), 2, 0xFFFFFF, cells.bounds());
    EXPECT_TRUE(cells.damaged().empty());
    EXPECT_EQ(cells.rowText(1), "          ");
}

}  // namespace
}  // namespace vx
