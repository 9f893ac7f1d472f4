// The table on a raster screen with the test font (average width 7, em 10, row 16, descender 4):
// pixel probes of what the paint puts where.
#include "catalog.h"
#include "program_fixture.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;
constexpr vx::Rgb kDarkGray = 0x404040, kWhite = 0xFFFFFF;

class RasterPaintTest : public ProgramTest {
protected:
    void SetUp() override { start(Kind::Raster, {800, 600}); }
    vx::Rgb at(int x, int y) { return hd->raster().pixel(x, y); }
    // Whether any pixel of a column range in one screen row is lit in `colour`.
    bool lit(int x0, int x1, int y, vx::Rgb colour) {
        for (int x = x0; x < x1; ++x)
            if (at(x, y) == colour) return true;
        return false;
    }
};

TEST_F(RasterPaintTest, FirstPaintFillsTheClientAndDrawsWhiteText) {
    vx::Rect c = clientRect();
    int background = 0, text = 0, other = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            vx::Rgb p = at(x, y);
            (p == kDarkGray ? background : p == kWhite ? text : other)++;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(text, 0);
    // Row 0's name starts one em in; its glyph blocks fill rows baseline-10 .. baseline-1.
    int baseline = c.y0 + 16 - 4;
    EXPECT_EQ(at(c.x0 + 10 + 1, baseline - 1), kWhite);
    EXPECT_EQ(at(c.x0 + 10, baseline - 1), kDarkGray);
    EXPECT_EQ(at(c.x0 + 10 + 1, baseline), kDarkGray);
}

TEST_F(RasterPaintTest, TenAndAHalfRowsClipTheCutRow) {
    sizeClient(700, 168);
    EXPECT_EQ(sVscrollMax, 38);
    vx::Rect c = clientRect();
    // The eleventh row is drawn but only its top half shows; below the client is the frame.
    int rowTop = c.y0 + 10 * 16;
    EXPECT_TRUE(lit(c.x0, c.x0 + 200, rowTop + 2, kWhite));
    EXPECT_FALSE(lit(c.x0, c.x0 + 200, c.y1, kWhite));
    sVscrollPos = 0;
    WinSendMsg(hwndClient, WM_VSCROLL, 0, MPFROM2SHORT(0, SB_PAGEDOWN));
    EXPECT_EQ(sVscrollPos, 10);
}

TEST_F(RasterPaintTest, HorizontalScrollMovesTheColumnsByPixels) {
    sizeClient(300, 200);
    vx::Rect c = clientRect();
    int baseline = c.y0 + 16 - 4;
    WinSendMsg(hwndClient, WM_HSCROLL, 0, MPFROM2SHORT(15, SB_SLIDERPOSITION));
    hd->pump();
    EXPECT_EQ(sHscrollPos, 15);
    // The name column starts at 10 - 15 = -5: the first block (-4 .. 0) is cut at the left
    // edge, the second glyph's block covers 3 .. 7.
    EXPECT_EQ(at(c.x0, baseline - 1), kWhite);
    EXPECT_EQ(at(c.x0 + 1, baseline - 1), kDarkGray);
    EXPECT_EQ(at(c.x0 + 3, baseline - 1), kWhite);
    EXPECT_EQ(at(c.x0 + 7, baseline - 1), kWhite);
    EXPECT_EQ(at(c.x0 + 8, baseline - 1), kDarkGray);
}

TEST_F(RasterPaintTest, RightAlignedValuesEndAtTheSameX) {
    vx::Rect c = clientRect();
    HPS hps = WinGetPS(hwndClient);
    GpiSetColor(hps, CLR_WHITE);
    CHAR szMin[12], szSeven[12];
    FormatValue(LONG(-2147483647L - 1), szMin);
    FormatValue(7, szSeven);
    const LONG right = 500;
    POINTL p1{right, 300}, p2{right, 250};
    DrawRightAligned(hps, &p1, LONG(std::strlen(szMin)), szMin);
    DrawRightAligned(hps, &p2, LONG(std::strlen(szSeven)), szSeven);
    WinReleasePS(hps);
    EXPECT_EQ(p1.x, right - 11 * 7);
    EXPECT_EQ(p2.x, right - 7);
    // Both last glyphs cover x = right - 6 .. right - 2 and nothing at right.
    int y1 = c.y1 - 300 - 1, y2 = c.y1 - 250 - 1;
    for (int y : {y1, y2}) {
        EXPECT_EQ(at(c.x0 + right - 2, y), kWhite);
        EXPECT_NE(at(c.x0 + right, y), kWhite);
    }
}

// First sight: the program as it starts on the default 640x480 screen with its system font
// shows the table's whole width, down to the last digit of the value column.
class FirstSightTest : public ProgramTest {
protected:
    void SetUp() override { start(Kind::Raster, {640, 480}, true); }
};

TEST_F(FirstSightTest, TheDefaultScreenShowsTheWholeTableWidth) {
    EXPECT_LE(cxTextTotal, cxClient);
    EXPECT_EQ(sHscrollMax, 0);
    EXPECT_FALSE(WinIsWindowEnabled(hwndHscroll));
    // Row 0's value, 0, ends one em left of the table's right edge, inside the client: its
    // glyph, smoothed at the edges, inks the last average width before that end.
    vx::Rect c = clientRect();
    int valuesEnd = c.x0 + cxTextTotal - cxCaps;
    ASSERT_LT(valuesEnd, c.x1);
    int inked = 0;
    for (int y = c.y0; y < c.y0 + cyChar; ++y)
        for (int x = valuesEnd - cxChar; x < valuesEnd; ++x) inked += hd->raster().pixel(x, y) != kDarkGray;
    EXPECT_GT(inked, 0);
}

}  // namespace
