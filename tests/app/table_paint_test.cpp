// The table as the client window paints it on a cell screen.
#include "catalog.h"
#include "program_fixture.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

TEST_F(ProgramTest, FirstPaintShowsTitleBackgroundAndRows) {
    start();
    EXPECT_NE(hd->screenText().find("Vexolan-[untitled]"), std::string::npos);
    vx::Rect c = clientRect();
    // The whole client is dark gray, and the text is white.
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) ASSERT_EQ(hd->cells().at(x, y).bg, 0x404040u) << x << "," << y;
    EXPECT_EQ(hd->cells().at(c.x0 + 1, c.y0).fg, 0xFFFFFFu);
    EXPECT_EQ(hd->text(c.x0 + 1, c.y0, 13), "SV_SWAPBUTTON");
    EXPECT_EQ(hd->text(c.x0 + 21, c.y0, 26), "Mouse buttons swapped flag");
    // Row 7 shows identifier 9, not the seventh identifier.
    EXPECT_EQ(hd->text(c.x0 + 1, c.y0 + 7, 13), "SV_CURSORRATE");
    EXPECT_EQ(hd->text(c.x0 + 65 - 3, c.y0 + 7, 3), "500");
    EXPECT_EQ(hd->text(c.x0 + 1, c.y0 + 19, 12), "SV_CXVSCROLL");
}

TEST_F(ProgramTest, ValuesShowLiveAndEndAtOneColumn) {
    start();
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXSIZEBORDER, 2));
    hd->pump();
    vx::Rect c = clientRect();
    const int end = c.x0 + 27 + 38;  // one past the last digit
    EXPECT_EQ(hd->text(end - 3, c.y0 + 1, 4), "500 ");
    EXPECT_EQ(hd->text(end - 1, c.y0 + 4, 2), "2 ");
}

TEST_F(ProgramTest, FormatValueHoldsEveryThirtyTwoBitValue) {
    struct Case {
        LONG value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-1, "-1"}, {500, "500"}, {2147483647L, "2147483647"},
                 {LONG(-2147483647L - 1), "-2147483648"}, {-100000000L, "-100000000"}};
    for (const Case& k : cases) {
        CHAR sz[12];
        FormatValue(k.value, sz);
        EXPECT_STREQ(sz, k.text);
    }
}

TEST_F(ProgramTest, TitleFollowsTheFileName) {
    start();
    struct Case {
        const char* file;
        const char* title;
    } cases[] = {{"C:\\DATA\\MINE.VXN", "Vexolan-MINE.VXN"},
                 {"PLAIN.VXN", "Vexolan-PLAIN.VXN"},
                 {"C:\\DATA\\", "Vexolan-"},
                 {"", "Vexolan-[untitled]"}};
    HWND title = WinWindowFromID(hwndFrame, FID_TITLEBAR);
    for (const Case& k : cases) {
        std::strcpy(szFileName, k.file);
        WinInvalidateRect(hwndClient, nullptr, FALSE);
        hd->pump();
        CHAR sz[90];
        WinQueryWindowText(title, sizeof sz, sz);
        EXPECT_STREQ(sz, k.title) << k.file;
    }
    // A name too long for the title is cut, never overrun.
    std::memset(szFileName, 'A', 79);
    szFileName[79] = 0;
    WinInvalidateRect(hwndClient, nullptr, FALSE);
    hd->pump();
    CHAR sz[120];
    EXPECT_EQ(WinQueryWindowText(title, sizeof sz, sz), 81);
}

TEST_F(ProgramTest, ScrollRangesFollowTheSize) {
    start();
    struct Case {
        int cx, cy;
        SHORT vmax, hmax;
    } cases[] = {
        {66, 60, 0, 0},   // taller than 48 rows, at least as wide as the table
        {40, 10, 38, 26},  // ten rows
        {66, 0, 48, 0},   // lower than one row
    };
    for (const Case& k : cases) {
        sizeClient(k.cx, k.cy);
        EXPECT_EQ(cxClient, k.cx);
        EXPECT_EQ(cyClient, k.cy);
        EXPECT_EQ(sVscrollMax, k.vmax) << k.cx << "x" << k.cy;
        EXPECT_EQ(sHscrollMax, k.hmax) << k.cx << "x" << k.cy;
        EXPECT_EQ(WinIsWindowEnabled(hwndVscroll), k.vmax != 0);
        EXPECT_EQ(WinIsWindowEnabled(hwndHscroll), k.hmax != 0);
    }
}

TEST_F(ProgramTest, ShrunkPositionStaysLoweredWhenTheWindowGrowsAgain) {
    struct Case {
        const char* name;
        bool vertical;
        int cx, cy;        // the window as it was scrolled
        SHORT scrolledTo;  // the position then
        int grownCx, grownCy;
        SHORT lowered;  // the largest position in the grown window
    } cases[] = {
        {"rows", true, 66, 10, 38, 66, 20, 28},
        {"pixels", false, 40, 10, 26, 60, 10, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start();
        sizeClient(k.cx, k.cy);
        HWND bar = k.vertical ? hwndVscroll : hwndHscroll;
        WinSendMsg(hwndClient, k.vertical ? WM_VSCROLL : WM_HSCROLL, 0,
                   MPFROM2SHORT(k.scrolledTo, k.vertical ? SB_SLIDERTRACK : SB_SLIDERPOSITION));
        SHORT& pos = k.vertical ? sVscrollPos : sHscrollPos;
        ASSERT_EQ(pos, k.scrolledTo);
        sizeClient(k.grownCx, k.grownCy);
        EXPECT_EQ(k.vertical ? sVscrollMax : sHscrollMax, k.lowered);
        EXPECT_EQ(pos, k.lowered);
        EXPECT_EQ(SHORT(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0))), k.lowered);
        sizeClient(k.cx, k.cy);
        EXPECT_EQ(pos, k.lowered);
        hd.reset();
    }
}

}  // namespace

namespace {

TEST_F(ProgramTest, PaintOfAnUpdateRectDrawsOnlyTheRowsItMeets) {
    start();
    vx::Rect c = clientRect();
    const int end = c.x0 + 27 + 38;
    // Values changed behind the window's back show only where it is painted again.
    hd->desktop().sysValues().set(SV_DBLCLKTIME, 700);
    hd->desktop().sysValues().set(SV_CXDBLCLK, 3);
    RECTL row1{0, cyClient - 2, cxClient, cyClient - 1};  // the band of row 1
    WinInvalidateRect(hwndClient, &row1, FALSE);
    hd->pump();
    EXPECT_EQ(hd->text(end - 3, c.y0 + 1, 3), "700");
    EXPECT_EQ(hd->text(end - 1, c.y0 + 2, 1), "1");
}

TEST_F(ProgramTest, TallWindowShowsAllRowsAndBackgroundBelow) {
    start(Kind::Cells, {80, 70});
    sizeClient(66, 60);
    vx::Rect c = clientRect();
    EXPECT_EQ(hd->text(c.x0 + 1, c.y0 + 47, 14), "SV_CYBYTEALIGN");
    EXPECT_EQ(hd->text(c.x0, c.y0 + 48, 66), std::string(66, ' '));
    EXPECT_EQ(hd->cells().at(c.x0 + 5, c.y0 + 55).bg, 0x404040u);
    // A rectangle below the last row draws no row at all.
    hd->desktop().sysValues().set(SV_DBLCLKTIME, 900);
    RECTL below{0, 0, cxClient, 5};
    WinInvalidateRect(hwndClient, &below, FALSE);
    hd->pump();
    EXPECT_EQ(hd->text(c.x0 + 27 + 38 - 3, c.y0 + 1, 3), "500");
}

}  // namespace
