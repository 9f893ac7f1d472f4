// Scrolling the table: the steps of each command, the keys and the mouse through the frame's
// scroll bars, and what a step costs in rows drawn.
#include <string>
#include <vector>

#include "catalog.h"
#include "program_fixture.h"
#include "scroll_bar.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;
using vx::InputEvent;

// The scroll bars counted: whether the program told them anything.
PFNWP barProcs[2];
int setPosCalls[2];

template <int Bar>
MRESULT EXPENTRY countingBar(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == SBM_SETPOS) ++setPosCalls[Bar];
    return barProcs[Bar](hwnd, msg, mp1, mp2);
}

class ScrollTest : public ProgramTest {
protected:
    void startCounting(Kind kind = Kind::Cells, vx::Size screen = {80, 25}) {
        hd.reset();  // a desktop at a time: the old one would close the new one
        start(kind, screen);
        barProcs[0] = WinSubclassWindow(hwndVscroll, countingBar<0>);
        barProcs[1] = WinSubclassWindow(hwndHscroll, countingBar<1>);
    }
    void vscroll(USHORT command, SHORT pos = 0) {
        WinSendMsg(hwndClient, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(pos, command));
    }
    void hscroll(USHORT command, SHORT pos = 0) {
        WinSendMsg(hwndClient, WM_HSCROLL, MPFROMSHORT(FID_HORZSCROLL), MPFROM2SHORT(pos, command));
    }
    SHORT barPos(HWND bar) { return SHORT(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0))); }
    std::string topName() {
        vx::Rect c = clientRect();
        std::string s = hd->text(c.x0 + 1, c.y0, 18);
        return s.substr(0, s.find(' '));
    }
    // The client as a fresh paint of everything shows it, compared with what is on screen now
    // or, with `waitForPaint`, after the paints that are pending.
    void expectSameAsFullRepaint(bool waitForPaint = true) {
        if (waitForPaint) hd->pump();
        std::vector<std::uint32_t> now = clientContents();
        WinInvalidateRect(hwndClient, nullptr, FALSE);
        hd->pump();
        std::vector<std::uint32_t> fresh = clientContents();
        ASSERT_EQ(now.size(), fresh.size());
        for (std::size_t i = 0; i < now.size(); ++i) ASSERT_EQ(now[i], fresh[i]) << "at " << i;
    }
    std::vector<std::uint32_t> clientContents() {
        vx::Rect c = clientRect();
        std::vector<std::uint32_t> out;
        for (int y = c.y0; y < c.y1; ++y)
            for (int x = c.x0; x < c.x1; ++x) {
                if (hd->desktop().surface().kind() == vx::Surface::Kind::Cells) {
                    const vx::Cell& cell = hd->cells().at(x, y);
                    out.push_back(std::uint32_t(cell.ch));
                    out.push_back(cell.fg);
                    out.push_back(cell.bg);
                } else {
                    out.push_back(hd->raster().pixel(x, y));
                }
            }
        return out;
    }
    vx::Point barPoint(HWND bar, int along) {
        vx::Window& w = *hd->desktop().find(bar);
        vx::Rect r = hd->desktop().screenRect(w);
        return w.controlAs<vx::ScrollBarData>()->vertical ? vx::Point{r.x0, r.y0 + along} : vx::Point{r.x0 + along, r.y0};
    }
    vx::ScrollBarGeometry barGeometry(HWND bar) {
        vx::Window& w = *hd->desktop().find(bar);
        auto& s = *w.controlAs<vx::ScrollBarData>();
        return vx::scrollBarGeometry(hd->desktop(), w, s, s.pos);
    }
    void mouse(InputEvent::Type t, vx::Point p, int wheel = 0) { hd->input(vxtest::mouseEvent(t, p, wheel)); }
};

TEST_F(ScrollTest, VerticalStepsStayInTheRangeAndEqualSteps) {
    struct Case {
        const char* name;
        Kind kind;
        int cy;         // client height in pixels
        SHORT from;     // position before
        USHORT command;
        SHORT slider;   // slider position in the message
        SHORT to;       // position after
    } cases[] = {
        {"page down, lower than a row", Kind::Cells, 0, 0, SB_PAGEDOWN, 0, 1},
        {"page up, lower than a row", Kind::Cells, 0, 5, SB_PAGEUP, 0, 4},
        {"page down, 20 rows", Kind::Cells, 20, 0, SB_PAGEDOWN, 0, 20},
        {"page down near the end", Kind::Cells, 20, 25, SB_PAGEDOWN, 0, 28},
        {"page up near the start", Kind::Cells, 20, 3, SB_PAGEUP, 0, 0},
        {"line down at the end", Kind::Cells, 20, 28, SB_LINEDOWN, 0, 28},
        {"line up at the start", Kind::Cells, 20, 0, SB_LINEUP, 0, 0},
        {"line down", Kind::Cells, 20, 4, SB_LINEDOWN, 0, 5},
        {"track", Kind::Cells, 20, 4, SB_SLIDERTRACK, 7, 7},
        {"track beyond the range", Kind::Cells, 20, 4, SB_SLIDERTRACK, 100, 28},
        {"track before the range", Kind::Cells, 20, 4, SB_SLIDERTRACK, -5, 0},
        {"slider released", Kind::Cells, 20, 4, SB_SLIDERPOSITION, 9, 4},
        {"end of scrolling", Kind::Cells, 20, 4, SB_ENDSCROLL, 9, 4},
        {"page down, 10.5 rows", Kind::Raster, 168, 0, SB_PAGEDOWN, 0, 10},
        {"page down near the end, 10.5 rows", Kind::Raster, 168, 30, SB_PAGEDOWN, 0, 38},
        {"page up, 10.5 rows", Kind::Raster, 168, 38, SB_PAGEUP, 0, 28},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        startCounting(k.kind, k.kind == Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
        sizeClient(k.kind == Kind::Cells ? 66 : 600, k.cy);
        vscroll(SB_SLIDERTRACK, k.from);
        ASSERT_EQ(sVscrollPos, k.from);
        hd->pump();
        setPosCalls[0] = 0;
        vscroll(k.command, k.slider);
        EXPECT_EQ(sVscrollPos, k.to);
        EXPECT_EQ(barPos(hwndVscroll), k.to);
        // A step cut to nothing does nothing at all: the bar is not told, nothing is painted.
        EXPECT_EQ(setPosCalls[0], k.to != k.from ? 1 : 0);
        // The rows uncovered are drawn before the step returns, whether or not it moved.
        EXPECT_TRUE(hd->desktop().find(hwndClient)->update.empty());
        expectSameAsFullRepaint(false);
    }
}

// A font that reports no row height must not stop the program: pages are one row, as in a
// window lower than a row, and nothing divides by the height.
TEST_F(ScrollTest, AFontWithoutRowHeightPagesByOneRow) {
    startCounting();
    cyChar = 0;
    sizeClient(66, 19);
    EXPECT_EQ(sVscrollMax, 48);
    vscroll(SB_PAGEDOWN);
    EXPECT_EQ(sVscrollPos, 1);
    vscroll(SB_PAGEUP);
    EXPECT_EQ(sVscrollPos, 0);
    hd->pump();
}

TEST_F(ScrollTest, AtTheEndTenRowsShowWholeAndHalfARowOfBackground) {
    startCounting(Kind::Raster, {640, 480});
    sizeClient(600, 168);
    ASSERT_EQ(sVscrollMax, 38);
    vscroll(SB_SLIDERTRACK, 38);
    hd->pump();
    vx::Rect c = clientRect();
    // Row 47 ends 160 pixels down; below it only the background shows.
    for (int y = c.y0 + 160; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) ASSERT_EQ(hd->raster().pixel(x, y), 0x404040u) << x << "," << y;
    bool lit = false;
    for (int x = c.x0; x < c.x0 + 200; ++x) lit |= hd->raster().pixel(x, c.y0 + 150) == 0xFFFFFFu;
    EXPECT_TRUE(lit);
}

TEST_F(ScrollTest, HorizontalStepsMoveByPixelsAndTheSliderOnlyOnRelease) {
    startCounting();
    sizeClient(40, 10);
    ASSERT_EQ(sHscrollMax, 26);
    struct Case {
        SHORT from;
        USHORT command;
        SHORT slider;
        SHORT to;
    } cases[] = {
        {0, SB_LINERIGHT, 0, 1},  {5, SB_LINELEFT, 0, 4},       {0, SB_PAGERIGHT, 0, 8},
        {20, SB_PAGERIGHT, 0, 26}, {3, SB_PAGELEFT, 0, 0},      {0, SB_LINELEFT, 0, 0},
        {4, SB_SLIDERTRACK, 12, 4}, {4, SB_SLIDERPOSITION, 12, 12}, {4, SB_SLIDERPOSITION, 99, 26},
        {4, SB_ENDSCROLL, 12, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.from << " command " << k.command);
        hscroll(SB_SLIDERPOSITION, k.from);
        ASSERT_EQ(sHscrollPos, k.from);
        hd->pump();
        setPosCalls[1] = 0;
        hscroll(k.command, k.slider);
        EXPECT_EQ(sHscrollPos, k.to);
        EXPECT_EQ(barPos(hwndHscroll), k.to);
        EXPECT_EQ(setPosCalls[1], k.to != k.from ? 1 : 0);
        // The uncovered strip waits for the next ordinary paint.
        EXPECT_EQ(!hd->desktop().find(hwndClient)->update.empty(), k.to != k.from);
        expectSameAsFullRepaint();
    }
}

TEST_F(ScrollTest, ArrowAndPageKeysScrollHomeEndAndOthersDoNot) {
    startCounting();
    sizeClient(40, 20);
    struct Case {
        vx::Key key;
        SHORT v, h;  // positions after the key
    } cases[] = {
        {vx::Key::Down, 1, 0},     {vx::Key::Down, 2, 0},    {vx::Key::PageDown, 22, 0}, {vx::Key::PageDown, 28, 0},
        {vx::Key::Up, 27, 0},      {vx::Key::PageUp, 7, 0},  {vx::Key::Right, 7, 1},     {vx::Key::Right, 7, 2},
        {vx::Key::Left, 7, 1},     {vx::Key::Home, 7, 1},    {vx::Key::End, 7, 1},       {vx::Key::Insert, 7, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.key));
        hd->key(k.key);
        EXPECT_EQ(sVscrollPos, k.v);
        EXPECT_EQ(sHscrollPos, k.h);
    }
    hd->character(U'j');
    EXPECT_EQ(sVscrollPos, 7);
    expectSameAsFullRepaint();
}

TEST_F(ScrollTest, FiveDownsPutRowFiveOnTop) {
    startCounting();
    for (int i = 0; i < 5; ++i) hd->key(vx::Key::Down);
    EXPECT_EQ(sVscrollPos, 5);
    EXPECT_EQ(topName(), "SV_CYSIZEBORDER");
    EXPECT_EQ(topName(), ValueTable[5].pszName);
}

TEST_F(ScrollTest, TheBarsWorkWithTheMouse) {
    startCounting();
    sizeClient(40, 10);
    // The down arrow steps one row.
    vx::ScrollBarGeometry g = barGeometry(hwndVscroll);
    mouse(InputEvent::Type::MouseDown, barPoint(hwndVscroll, g.length - 1));
    mouse(InputEvent::Type::MouseUp, barPoint(hwndVscroll, g.length - 1));
    EXPECT_EQ(sVscrollPos, 1);
    EXPECT_EQ(topName(), "SV_DBLCLKTIME");

    // The vertical slider moves the table while it is dragged.
    g = barGeometry(hwndVscroll);
    mouse(InputEvent::Type::MouseDown, barPoint(hwndVscroll, g.sliderStart));
    mouse(InputEvent::Type::MouseMove, barPoint(hwndVscroll, g.sliderStart + 3));
    SHORT dragged = sVscrollPos;
    EXPECT_GT(dragged, 1);
    EXPECT_EQ(topName(), ValueTable[dragged].pszName);
    mouse(InputEvent::Type::MouseUp, barPoint(hwndVscroll, g.sliderStart + 3));
    EXPECT_EQ(sVscrollPos, dragged);

    // The horizontal one only when it is released.
    g = barGeometry(hwndHscroll);
    mouse(InputEvent::Type::MouseDown, barPoint(hwndHscroll, g.sliderStart));
    mouse(InputEvent::Type::MouseMove, barPoint(hwndHscroll, g.sliderStart + 6));
    EXPECT_EQ(sHscrollPos, 0);
    mouse(InputEvent::Type::MouseUp, barPoint(hwndHscroll, g.sliderStart + 6));
    EXPECT_GT(sHscrollPos, 0);
    EXPECT_EQ(barPos(hwndHscroll), sHscrollPos);

    // The wheel over the table scrolls it by three rows per click.
    vx::Rect c = clientRect();
    SHORT before = sVscrollPos;
    mouse(InputEvent::Type::Wheel, {c.x0 + 3, c.y0 + 3}, -1);
    EXPECT_EQ(sVscrollPos, before + 3);
    mouse(InputEvent::Type::Wheel, {c.x0 + 3, c.y0 + 3}, 1);
    EXPECT_EQ(sVscrollPos, before);
    expectSameAsFullRepaint();
}

TEST_F(ScrollTest, AStepDrawsAndQueriesOnlyTheUncoveredRows) {
    struct Case {
        const char* name;
        Kind kind;
        int cy;
        USHORT command;
        unsigned long rows;
    } cases[] = {
        // The paint's row range reaches one row past the update rectangle's lower edge, so
        // a window of whole rows draws the uncovered row and one that is clipped away.
        {"line down", Kind::Cells, 20, SB_LINEDOWN, 2},
        {"line up", Kind::Cells, 20, SB_LINEUP, 2},
        {"page down", Kind::Cells, 20, SB_PAGEDOWN, 21},
        {"line down, half a row below", Kind::Raster, 168, SB_LINEDOWN, 2},
        {"page down, half a row below", Kind::Raster, 168, SB_PAGEDOWN, 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        startCounting(k.kind, k.kind == Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
        sizeClient(k.kind == Kind::Cells ? 66 : 600, k.cy);
        vscroll(SB_SLIDERTRACK, 5);
        hd->pump();
        vx::DesktopStats before = hd->desktop().stats();
        vscroll(k.command);
        hd->pump();
        vx::DesktopStats after = hd->desktop().stats();
        EXPECT_EQ(after.sysValueQueries - before.sysValueQueries, k.rows);
        EXPECT_EQ(after.textRuns - before.textRuns, 3 * k.rows);
    }
}

}  // namespace
