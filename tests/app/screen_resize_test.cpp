// The main window as the screen under it changes size, as a host window that is resized or
// maximised changes it: with the test font (average width 7, em 10, row 16) the table is
// 28 * 10 + 38 * 7 = 546 pixels wide and 48 rows high.
#include "alloc_counter.h"
#include "program_fixture.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;
constexpr vx::Rgb kDarkGray = 0x404040;
constexpr int kTableWidth = 546, kRowHeight = 16, kRows = 48;

class ScreenResizeTest : public ProgramTest {
protected:
    void SetUp() override { start(Kind::Raster, {640, 480}); }
    void resize(vx::Size size) {
        vx::InputEvent e;
        e.type = vx::InputEvent::Type::Resize;
        e.size = size;
        hd->input(e);
    }
    // The scroll bar's range as it answers for it: (min, max).
    std::pair<int, int> range(HWND bar) {
        MRESULT r = WinSendMsg(bar, SBM_QUERYRANGE, 0, 0);
        return {SHORT1FROMMR(r), SHORT2FROMMR(r)};
    }
};

TEST_F(ScreenResizeTest, ValuesScrollRangesAndPictureFollowTheScreen) {
    const vx::Rgb border = hd->raster().pixel(637, 240);
    ASSERT_NE(border, 0u);
    const vx::Size sizes[] = {
        {1280, 1024},  // maximised: the whole table shows, no scrolling either way
        {400, 300},    // narrower than the table
        {320, 240},    // the least a host window is made
        {960, 526},    // a full HD display's usable part at scale 2
        {641, 481},
    };
    for (const vx::Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        // Scrolled to the far ends first: a range that shrinks below them takes them along.
        WinSendMsg(hwndClient, WM_VSCROLL, 0, MPFROM2SHORT(sVscrollMax, SB_SLIDERPOSITION));
        WinSendMsg(hwndClient, WM_HSCROLL, 0, MPFROM2SHORT(sHscrollMax, SB_SLIDERPOSITION));
        hd->pump();
        const int hWas = sHscrollPos, vWas = sVscrollPos;
        resize(s);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), s.w);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), s.h);
        vx::Desktop& d = hd->desktop();
        EXPECT_EQ(d.screenRect(*d.find(hwndFrame)), (vx::Rect{0, 0, s.w, s.h}));
        RECTL client{};
        WinQueryWindowRect(hwndClient, &client);
        const int cx = int(client.xRight), cy = int(client.yTop);
        EXPECT_EQ(cxClient, cx);
        EXPECT_EQ(cyClient, cy);
        const int hMax = std::max(0, kTableWidth - cx), vMax = std::max(0, kRows - cy / kRowHeight);
        EXPECT_EQ(range(hwndHscroll), std::make_pair(0, hMax));
        EXPECT_EQ(range(hwndVscroll), std::make_pair(0, vMax));
        EXPECT_EQ(sHscrollPos, std::min(hWas, hMax));
        EXPECT_EQ(sVscrollPos, std::min(vWas, vMax));
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(hwndVscroll, SBM_QUERYPOS, 0, 0)), sVscrollPos);
        // The frame's edge and the client's background reach the new edges of the screen.
        EXPECT_EQ(hd->raster().size(), s);
        EXPECT_EQ(hd->raster().pixel(s.w - 3, s.h / 2), border);
        const vx::Rect c = clientRect();
        EXPECT_EQ(hd->raster().pixel(c.x1 - 1, c.y1 - 1), kDarkGray);
    }
}

TEST_F(ScreenResizeTest, ShrinkingAndGrowingAgainWithinSizesSeenAllocatesNothing) {
    const vx::Size steps[] = {{1024, 768}, {500, 400}, {800, 600}, {640, 480}};
    for (const vx::Size& s : steps) resize(s);
    const std::uint32_t* pixels = hd->raster().data();
    const unsigned long before = vxtest::heapAllocations();
    for (const vx::Size& s : steps) resize(s);
    EXPECT_EQ(vxtest::heapAllocations() - before, 0u);
    EXPECT_EQ(hd->raster().data(), pixels);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 640);
}

}  // namespace
