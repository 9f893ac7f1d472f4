// The text cursor: it blinks at SV_CURSORRATE, and painting or scrolling its window neither
// leaves it off nor leaves a stale copy of it in the moved contents.
#include <gtest/gtest.h>

#include <vector>

#include "headless_desktop.h"

namespace {

constexpr vx::Rgb kPaper = 0x000080;

MRESULT EXPENTRY paperProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL r;
    HPS hps = WinBeginPaint(hwnd, 0, &r);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinFillRect(hps, &r, LONG(kPaper));
    WinEndPaint(hps);
    return 0;
}

class CursorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        WinRegisterClass(1, "paper", paperProc, 0, 0);
        win = WinCreateWindow(HWND_DESKTOP, "paper", "", WS_VISIBLE, 10, 5, 20, 10, 0, HWND_TOP, 1, nullptr, nullptr);
        hd.pump();
        sr = hd.desktop().screenRect(*hd.desktop().find(win));
    }
    // Cells of the window that do not show the paper as it is painted.
    std::vector<vx::Point> invertedCells() {
        std::vector<vx::Point> found;
        for (int y = sr.y0; y < sr.y1; ++y)
            for (int x = sr.x0; x < sr.x1; ++x)
                if (hd.cells().at(x, y).bg != kPaper) found.push_back({x, y});
        return found;
    }
    // The cell at window position (x, y), the window's own coordinates counting from the bottom.
    vx::Point cellAt(int x, int y) const { return {sr.x0 + x, sr.y1 - 1 - y}; }
    // Runs the desktop until the cursor has changed `toggles` times; the times of the changes.
    std::vector<ULONG> watchBlinks(int toggles) {
        std::vector<ULONG> at;
        bool on = hd.desktop().cursor().on();
        hd.runFor(5000, [&] {
            if (hd.desktop().cursor().on() != on) {
                on = !on;
                at.push_back(hd.desktop().now());
            }
            return int(at.size()) >= toggles;
        });
        return at;
    }

    using Headless = vxtest::HeadlessDesktop;
    Headless hd{Headless::Kind::Cells, {80, 25}, false, Headless::Time::Test};
    HWND win = 0;
    vx::Rect sr;
};

TEST_F(CursorTest, ShowsAtOnceAndBlinksAtTheCursorRate) {
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 300));
    ASSERT_TRUE(WinCreateCursor(win, 3, 2, 1, 1, CURSOR_SOLID, nullptr));
    EXPECT_TRUE(invertedCells().empty()) << "a new cursor is hidden until it is shown";
    ULONG shown = hd.desktop().now();
    ASSERT_TRUE(WinShowCursor(win, TRUE));
    EXPECT_EQ(invertedCells(), std::vector<vx::Point>{cellAt(3, 2)});

    // Half a period off, half on.
    std::vector<ULONG> blinks = watchBlinks(3);
    ASSERT_EQ(blinks.size(), 3u);
    EXPECT_EQ(blinks[0] - shown, 150u);
    EXPECT_EQ(blinks[1] - blinks[0], 150u);
    EXPECT_EQ(blinks[2] - blinks[1], 150u);

    // A new rate takes effect at once: the next blink comes half the new rate later.
    hd.runFor(100);
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 800));
    ULONG changed = hd.desktop().now();
    blinks = watchBlinks(2);
    ASSERT_EQ(blinks.size(), 2u);
    EXPECT_EQ(blinks[0] - changed, 400u);
    EXPECT_EQ(blinks[1] - blinks[0], 400u);

    ASSERT_TRUE(WinDestroyCursor(win));
    hd.pump();
    EXPECT_TRUE(invertedCells().empty()) << "destroying the cursor takes it off the screen";
}

TEST_F(CursorTest, PaintingAndScrollingTheWindowKeepTheCursorWhereItIs) {
    // Slow enough that no blink comes while the test runs.
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 4000));
    ASSERT_TRUE(WinCreateCursor(win, 4, 6, 2, 1, CURSOR_SOLID, nullptr));
    ASSERT_TRUE(WinShowCursor(win, TRUE));
    const std::vector<vx::Point> cursor{cellAt(4, 6), cellAt(5, 6)};
    ASSERT_EQ(invertedCells(), cursor);

    // A paint over the cursor, and one over part of it.
    WinInvalidateRect(win, nullptr, FALSE);
    hd.pump();
    EXPECT_EQ(invertedCells(), cursor);
    RECTL half{5, 6, 6, 7};
    WinInvalidateRect(win, &half, FALSE);
    hd.pump();
    EXPECT_EQ(invertedCells(), cursor);

    // The contents move under the cursor; the cursor does not travel with them.
    for (SHORT dy : {SHORT(1), SHORT(-3)}) {
        SCOPED_TRACE(dy);
        WinScrollWindow(win, 0, dy, nullptr, nullptr, 0, nullptr, SW_INVALIDATERGN);
        hd.pump();
        EXPECT_EQ(invertedCells(), cursor);
    }

    ASSERT_TRUE(WinShowCursor(win, FALSE));
    EXPECT_TRUE(invertedCells().empty());
}

}  // namespace
