// WinScrollWindow and WinUpdateWindow: what stays visible is moved, only the rest is painted
// again, on cells and on pixels alike.
#include <gtest/gtest.h>

#include "headless_desktop.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

// A canvas of units (one cell, or a 2x2 pixel square) that each show a colour of their own
// place in an endless picture; `firstRow` and `firstCol` say which part is on show.
struct Canvas {
    int unit = 1;
    int firstRow = 0, firstCol = 0;
    int paints = 0;
    RECTL lastUpdate{};
};

Canvas& canvas() {
    static Canvas c;
    return c;
}

vx::Rgb picture(int row, int col) { return vx::Rgb(0x400000 + ((row & 0xFF) << 8) + (col & 0xFF)); }

MRESULT EXPENTRY canvasProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    Canvas& c = canvas();
    ++c.paints;
    HPS hps = WinBeginPaint(hwnd, 0, &c.lastUpdate);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    RECTL win;
    WinQueryWindowRect(hwnd, &win);
    for (LONG y = 0; y < win.yTop; y += c.unit)
        for (LONG x = 0; x < win.xRight; x += c.unit) {
            RECTL r{x, y, x + c.unit, y + c.unit};
            int band = int((win.yTop - y) / c.unit) - 1;
            WinFillRect(hps, &r, LONG(picture(c.firstRow + band, c.firstCol + int(x / c.unit))));
        }
    WinEndPaint(hps);
    return 0;
}

MRESULT EXPENTRY coverProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    HPS hps = WinBeginPaint(hwnd, 0, nullptr);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    WinFillRect(hps, &r, 0x00FF00);
    WinEndPaint(hps);
    return 0;
}

class ScrollWindowTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        unit = GetParam() == Kind::Cells ? 1 : 2;
        hd = std::make_unique<vxtest::HeadlessDesktop>(GetParam(), vx::Size{40 * unit, 12 * unit});
        ASSERT_TRUE(hd->opened());
        canvas() = Canvas{};
        canvas().unit = unit;
        WinRegisterClass(1, "canvas", canvasProc, 0, 0);
        WinRegisterClass(1, "cover", coverProc, 0, 0);
        win = WinCreateWindow(HWND_DESKTOP, "canvas", "", WS_VISIBLE, SHORT(2 * unit), SHORT(1 * unit),
                              SHORT(30 * unit), SHORT(8 * unit), 0, HWND_TOP, 1, nullptr, nullptr);
        ASSERT_NE(win, 0u);
        hd->pump();
    }

    vx::Window& window() { return *hd->desktop().find(win); }
    vx::Rgb colourAt(int x, int y) {
        if (GetParam() == Kind::Cells) return hd->cells().at(x, y).bg;
        return hd->raster().pixel(x, y);
    }
    // Every unit of the canvas that `skip` (screen units) leaves out shows its own colour.
    void expectPicture(const vx::Rect& skip = {}) {
        vx::Rect sr = hd->desktop().screenRect(window());
        for (int band = 0; band < sr.height() / unit; ++band)
            for (int col = 0; col < sr.width() / unit; ++col) {
                int x = sr.x0 + col * unit, y = sr.y0 + band * unit;
                if (skip.contains(x, y)) continue;
                ASSERT_EQ(colourAt(x, y), picture(canvas().firstRow + band, canvas().firstCol + col))
                    << "band " << band << " col " << col;
            }
    }
    vx::Rect screenOf(const vx::Rect& units) {
        vx::Rect sr = hd->desktop().screenRect(window());
        return {sr.x0 + units.x0 * unit, sr.y0 + units.y0 * unit, sr.x0 + units.x1 * unit, sr.y0 + units.y1 * unit};
    }
    // The update region, in units from the window's top left.
    vx::Region updateUnits() {
        vx::Region r;
        for (const vx::Rect& q : window().update.rects())
            r.add({q.x0 / unit, q.y0 / unit, (q.x1 + unit - 1) / unit, (q.y1 + unit - 1) / unit});
        return r;
    }
    SHORT scroll(int dxUnits, int dyUnits, USHORT fs = SW_INVALIDATERGN, PRECTL prclScroll = nullptr,
                 PRECTL prclUpdate = nullptr) {
        return WinScrollWindow(win, SHORT(dxUnits * unit), SHORT(dyUnits * unit), prclScroll, nullptr, 0, prclUpdate,
                               fs);
    }

    int unit = 1;
    std::unique_ptr<vxtest::HeadlessDesktop> hd;
    HWND win = 0;
};

TEST_P(ScrollWindowTest, MovesWhatStaysAndInvalidatesOnlyTheUncoveredStrip) {
    struct Case {
        int dx, dy;         // units, y up
        vx::Rect uncovered; // units from the top left
    } cases[] = {
        {0, 1, {0, 7, 30, 8}},    // later rows: the contents move up, the bottom row is new
        {0, -3, {0, 0, 30, 3}},   // earlier rows: the top three are new
        {-4, 0, {26, 0, 30, 8}},  // towards the right end: the contents move left
        {5, 0, {0, 0, 5, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        canvas().firstRow += k.dy;
        canvas().firstCol -= k.dx;
        int paints = canvas().paints;
        EXPECT_EQ(scroll(k.dx, k.dy), 2);  // one rectangle uncovered
        EXPECT_EQ(canvas().paints, paints);
        EXPECT_EQ(updateUnits().rects().size(), 1u);
        EXPECT_EQ(updateUnits().bounds(), k.uncovered);
        // Before anything is painted, the moved part already shows the right picture.
        expectPicture(screenOf(k.uncovered));
        WinUpdateWindow(win);
        EXPECT_EQ(canvas().paints, paints + 1);
        EXPECT_TRUE(window().update.empty());
        expectPicture();
    }
}

TEST_P(ScrollWindowTest, WhatAnotherWindowHidesIsPaintedNotCopied) {
    // A window over the middle of the canvas: rows 3 to 4 and columns 5 to 14 of the canvas.
    vx::Rect sr = hd->desktop().screenRect(window());
    int top = hd->desktop().surface().size().h / unit;
    HWND cover = WinCreateWindow(HWND_DESKTOP, "cover", "", WS_VISIBLE, SHORT((sr.x0 / unit + 5) * unit),
                                 SHORT((top - sr.y0 / unit - 5) * unit), SHORT(10 * unit), SHORT(2 * unit), 0,
                                 HWND_TOP, 2, nullptr, nullptr);
    hd->pump();
    vx::Rect coverScreen = hd->desktop().screenRect(*hd->desktop().find(cover));
    ASSERT_EQ(coverScreen, (vx::Rect{sr.x0 + 5 * unit, sr.y0 + 3 * unit, sr.x0 + 15 * unit, sr.y0 + 5 * unit}));

    canvas().firstRow += 1;
    scroll(0, 1);
    // The band above the cover would take what the cover hides, so it is painted; so is the
    // bottom row. Nothing else is.
    vx::Region expected(vx::Rect{5, 2, 15, 3});
    expected.add(vx::Rect{0, 7, 30, 8});
    vx::Region got = updateUnits();
    EXPECT_EQ(got.area(), expected.area());
    got.subtract(expected);
    EXPECT_TRUE(got.empty());
    // The cover was not drawn over.
    for (int y = coverScreen.y0; y < coverScreen.y1; ++y)
        for (int x = coverScreen.x0; x < coverScreen.x1; ++x) ASSERT_EQ(colourAt(x, y), 0x00FF00u);

    WinUpdateWindow(win);
    expectPicture(coverScreen);
    // Taken away, the cover leaves the canvas as a full repaint would show it.
    WinDestroyWindow(cover);
    hd->pump();
    expectPicture();
}

TEST_P(ScrollWindowTest, PendingPaintMovesWithTheContents) {
    vx::Rect sr = hd->desktop().screenRect(window());
    RECTL row4{0, (8 - 5) * unit, 30 * unit, (8 - 4) * unit};  // band 4, in window coordinates
    // The band goes stale on screen, and is marked for painting.
    hd->desktop().surface().fill({sr.x0, sr.y0 + 4 * unit, sr.x1, sr.y0 + 5 * unit}, 0x123456);
    WinInvalidateRect(win, &row4, FALSE);
    canvas().firstRow += 2;
    scroll(0, 2);
    vx::Region expected(vx::Rect{0, 2, 30, 3});
    expected.add(vx::Rect{0, 6, 30, 8});
    EXPECT_EQ(updateUnits().area(), expected.area());
    EXPECT_EQ(updateUnits().bounds(), (vx::Rect{0, 2, 30, 8}));
    WinUpdateWindow(win);
    expectPicture();
}

TEST_P(ScrollWindowTest, ScrollRectangleAndUpdateRectangleWithoutInvalidating) {
    // Only the left half scrolls, and the caller takes care of what it uncovers.
    RECTL left{0, 0, 15 * unit, 8 * unit};
    RECTL update{};
    vx::Rect sr = hd->desktop().screenRect(window());
    vx::Rgb rightBefore = colourAt(sr.x0 + 20 * unit, sr.y0);
    vx::Rgb secondRow = colourAt(sr.x0, sr.y0 + unit);
    EXPECT_EQ(scroll(0, 1, 0, &left, &update), 2);
    EXPECT_TRUE(window().update.empty());
    EXPECT_EQ(update.xLeft, 0);
    EXPECT_EQ(update.xRight, 15 * unit);
    EXPECT_EQ(update.yBottom, 0);
    EXPECT_EQ(update.yTop, unit);
    EXPECT_EQ(colourAt(sr.x0, sr.y0), secondRow);
    EXPECT_EQ(colourAt(sr.x0 + 20 * unit, sr.y0), rightBefore);
}

TEST_P(ScrollWindowTest, UpdateWindowPaintsAtOnceAndOnlyWhatNeedsIt) {
    int paints = canvas().paints;
    WinUpdateWindow(win);
    EXPECT_EQ(canvas().paints, paints);
    RECTL r{0, 0, unit, unit};
    WinInvalidateRect(win, &r, FALSE);
    EXPECT_EQ(canvas().paints, paints);
    EXPECT_TRUE(WinUpdateWindow(win));
    EXPECT_EQ(canvas().paints, paints + 1);
    EXPECT_EQ(canvas().lastUpdate.xRight, unit);
    EXPECT_EQ(canvas().lastUpdate.yTop, unit);
    EXPECT_FALSE(WinUpdateWindow(0xDEAD));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ScrollWindowTest, testing::Values(Kind::Cells, Kind::Raster),
                         [](const testing::TestParamInfo<Kind>& i) { return i.param == Kind::Cells ? "Cells" : "Raster"; });

}  // namespace
