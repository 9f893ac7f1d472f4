// The scroll bar control: what it tells its owner for the mouse, the keys and the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "headless_desktop.h"
#include "scroll_bar.h"

namespace {

using vx::InputEvent;

struct Report {
    USHORT msg;  // WM_VSCROLL or WM_HSCROLL
    USHORT id;
    SHORT pos;
    USHORT command;
    ULONG time;
};

// The client records what the frame passes on and, when `follow` is set, moves the
// slider the way a program does.
struct ClientState {
    std::vector<Report> reports;
    bool follow = false;
};

ClientState& state() {
    static ClientState s;
    return s;
}

MRESULT EXPENTRY recordingClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_VSCROLL && msg != WM_HSCROLL) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    USHORT command = SHORT2FROMMP(mp2);
    SHORT pos = SHORT(SHORT1FROMMP(mp2));
    state().reports.push_back({msg, SHORT1FROMMP(mp1), pos, command, vx::Desktop::get()->now()});
    if (state().follow) {
        HWND bar = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), SHORT1FROMMP(mp1));
        SHORT now = SHORT(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)));
        int step = command == SB_LINEUP ? -1 : command == SB_LINEDOWN ? 1 : command == SB_PAGEUP ? -5
                   : command == SB_PAGEDOWN ? 5 : 0;
        SHORT to = command == SB_SLIDERTRACK ? pos : SHORT(now + step);
        WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(to), 0);
    }
    return 0;
}

class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        state() = ClientState{};
        WinRegisterClass(1, "recorder", recordingClient, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "recorder", "Bars", 0, 0, 1, &client);
        WinSetWindowPos(frame, 0, 0, 0, 40, 14, SWP_MOVE | SWP_SIZE);
        vbar = WinWindowFromID(frame, FID_VERTSCROLL);
        hbar = WinWindowFromID(frame, FID_HORZSCROLL);
        WinSendMsg(vbar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 20));
        WinSendMsg(hbar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 30));
        hd.pump();
    }
    void TearDown() override {
        WinSetSysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE, 200);
        WinSetSysValue(HWND_DESKTOP, SV_SCROLLRATE, 50);
    }

    vx::Window& bar(HWND h) { return *hd.desktop().find(h); }
    vx::ScrollBarData& data(HWND h) { return *bar(h).controlAs<vx::ScrollBarData>(); }
    vx::ScrollBarGeometry geometry(HWND h) { return vx::scrollBarGeometry(hd.desktop(), bar(h), data(h), data(h).pos); }
    // The screen point `along` units from the bar's top or left end.
    vx::Point on(HWND h, int along) {
        vx::Rect r = hd.desktop().screenRect(bar(h));
        return data(h).vertical ? vx::Point{r.x0, r.y0 + along} : vx::Point{r.x0 + along, r.y0};
    }
    void mouse(InputEvent::Type t, vx::Point p) { hd.input(vxtest::mouseEvent(t, p)); }
    void wheel(vx::Point p, int clicks) { hd.input(vxtest::mouseEvent(InputEvent::Type::Wheel, p, clicks)); }
    // Runs the queue, timers included, for `ms` milliseconds of the test clock or until `done` holds.
    void pumpFor(int ms, const std::function<bool()>& done = [] { return false; }) { hd.runFor(ms, done); }
    std::vector<USHORT> commands() {
        std::vector<USHORT> c;
        for (const Report& r : state().reports) c.push_back(r.command);
        return c;
    }
    MRESULT sendChar(HWND h, USHORT vk, USHORT flags = 0) {
        return WinSendMsg(h, WM_CHAR, MPFROM2SHORT(KC_VIRTUALKEY | flags, 1), MPFROM2SHORT(0, vk));
    }

    using Headless = vxtest::HeadlessDesktop;
    Headless hd{Headless::Kind::Cells, {80, 25}, false, Headless::Time::Test};
    HWND frame = 0, client = 0, vbar = 0, hbar = 0;
};

TEST_F(ScrollBarTest, EachPartOfTheBarReportsItsCommandAndTheReleaseEndsIt) {
    WinSendMsg(vbar, SBM_SETPOS, MPFROMSHORT(10), 0);
    WinSendMsg(hbar, SBM_SETPOS, MPFROMSHORT(15), 0);
    hd.pump();
    struct Case {
        const char* name;
        bool vertical;
        int part;  // 1 first arrow, 2 second arrow, 4 page before the slider, 5 page after it
        USHORT command;
    } cases[] = {
        {"up arrow", true, 1, SB_LINEUP},     {"down arrow", true, 2, SB_LINEDOWN},
        {"above slider", true, 4, SB_PAGEUP}, {"below slider", true, 5, SB_PAGEDOWN},
        {"left arrow", false, 1, SB_LINELEFT}, {"right arrow", false, 2, SB_LINERIGHT},
        {"left of slider", false, 4, SB_PAGELEFT}, {"right of slider", false, 5, SB_PAGERIGHT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HWND h = k.vertical ? vbar : hbar;
        vx::ScrollBarGeometry g = geometry(h);
        int along = k.part == 1 ? 0 : k.part == 2 ? g.length - 1 : k.part == 4 ? g.sliderStart - 1
                                                                                : g.sliderStart + g.sliderLength;
        state().reports.clear();
        mouse(InputEvent::Type::MouseDown, on(h, along));
        mouse(InputEvent::Type::MouseUp, on(h, along));
        ASSERT_EQ(state().reports.size(), 2u);
        const Report& first = state().reports[0];
        EXPECT_EQ(first.msg, k.vertical ? WM_VSCROLL : WM_HSCROLL);
        EXPECT_EQ(first.id, k.vertical ? FID_VERTSCROLL : FID_HORZSCROLL);
        EXPECT_EQ(first.command, k.command);
        EXPECT_EQ(first.pos, k.vertical ? 10 : 15);
        EXPECT_EQ(state().reports[1].command, SB_ENDSCROLL);
        EXPECT_EQ(hd.desktop().capture(), 0u);
    }
    // The bar never moves itself: that is for its owner.
    EXPECT_EQ(data(vbar).pos, 10);
}

TEST_F(ScrollBarTest, DraggingTheSliderTracksAndTheReleaseGivesThePosition) {
    vx::ScrollBarGeometry g = geometry(vbar);
    int grip = g.sliderStart;
    mouse(InputEvent::Type::MouseDown, on(vbar, grip));
    EXPECT_TRUE(state().reports.empty());
    mouse(InputEvent::Type::MouseMove, on(vbar, grip + 3));
    ASSERT_EQ(commands(), (std::vector<USHORT>{SB_SLIDERTRACK}));
    SHORT tracked = state().reports[0].pos;
    EXPECT_GT(tracked, 0);
    // The slider is drawn where the mouse holds it, while the position is still the owner's.
    vx::ScrollBarGeometry shown = vx::scrollBarGeometry(hd.desktop(), bar(vbar), data(vbar), tracked);
    EXPECT_EQ(shown.sliderStart, grip + 3);
    EXPECT_EQ(data(vbar).pos, 0);
    // A move that keeps the position reports nothing; past either end the position stops there.
    mouse(InputEvent::Type::MouseMove, {on(vbar, grip + 3).x + 5, on(vbar, grip + 3).y});
    EXPECT_EQ(state().reports.size(), 1u);
    mouse(InputEvent::Type::MouseMove, on(vbar, 40));
    EXPECT_EQ(state().reports.back().pos, 20);
    mouse(InputEvent::Type::MouseMove, on(vbar, -30));
    EXPECT_EQ(state().reports.back().pos, 0);
    mouse(InputEvent::Type::MouseMove, on(vbar, grip + 3));
    mouse(InputEvent::Type::MouseUp, on(vbar, grip + 3));
    ASSERT_GE(state().reports.size(), 2u);
    const Report& end = state().reports.back();
    const Report& released = state().reports[state().reports.size() - 2];
    EXPECT_EQ(released.command, SB_SLIDERPOSITION);
    EXPECT_EQ(released.pos, tracked);
    EXPECT_EQ(end.command, SB_ENDSCROLL);
    EXPECT_EQ(data(vbar).pressedPart, 0);
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsAfterTheFirstDelayThenAtTheRate) {
    // Set just before the press: the bar must read them when it starts its timer.
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE, 300));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_SCROLLRATE, 10));
    ULONG pressed = hd.desktop().now();
    mouse(InputEvent::Type::MouseDown, on(vbar, geometry(vbar).length - 1));
    pumpFor(5000, [] { return state().reports.size() >= 4; });
    ASSERT_EQ(state().reports.size(), 4u);
    EXPECT_EQ(state().reports[0].time, pressed);
    EXPECT_EQ(state().reports[1].time - pressed, 300u);
    EXPECT_EQ(state().reports[2].time - state().reports[1].time, 10u);
    EXPECT_EQ(state().reports[3].time - state().reports[2].time, 10u);
    mouse(InputEvent::Type::MouseUp, on(vbar, geometry(vbar).length - 1));
    EXPECT_EQ(commands().back(), SB_ENDSCROLL);
    for (std::size_t i = 0; i + 1 < state().reports.size(); ++i) EXPECT_EQ(state().reports[i].command, SB_LINEDOWN);

    // The other way round: a short first delay, then the slow rate.
    state().reports.clear();
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE, 10));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_SCROLLRATE, 400));
    mouse(InputEvent::Type::MouseDown, on(vbar, 0));
    pressed = hd.desktop().now();
    pumpFor(5000, [] { return state().reports.size() >= 3; });
    ASSERT_EQ(state().reports.size(), 3u);
    EXPECT_EQ(state().reports[1].time - pressed, 10u);
    EXPECT_EQ(state().reports[2].time - state().reports[1].time, 400u);
    mouse(InputEvent::Type::MouseUp, on(vbar, 0));
}

TEST_F(ScrollBarTest, RepeatingStopsOffThePartAndWhereTheSliderReachesTheMouse) {
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_FIRSTSCROLLRATE, 10));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_SCROLLRATE, 10));
    state().follow = true;
    // Held below the slider, paging goes on until the slider comes under the mouse.
    vx::ScrollBarGeometry g = geometry(vbar);
    int target = g.length - g.arrow - 1;
    mouse(InputEvent::Type::MouseDown, on(vbar, target));
    auto under = [&] {
        vx::ScrollBarGeometry now = geometry(vbar);
        return target >= now.sliderStart && target < now.sliderStart + now.sliderLength;
    };
    pumpFor(5000, under);
    ASSERT_TRUE(under());
    std::size_t reached = state().reports.size();
    pumpFor(100);
    EXPECT_EQ(state().reports.size(), reached);
    mouse(InputEvent::Type::MouseUp, on(vbar, target));

    // Held on the up arrow and moved off it, the bar stops; back on it, it goes on.
    state().follow = false;
    state().reports.clear();
    mouse(InputEvent::Type::MouseDown, on(vbar, 0));
    mouse(InputEvent::Type::MouseMove, on(vbar, 5));
    pumpFor(100);
    EXPECT_EQ(commands(), (std::vector<USHORT>{SB_LINEUP}));
    mouse(InputEvent::Type::MouseMove, on(vbar, 0));
    pumpFor(5000, [] { return state().reports.size() >= 2; });
    EXPECT_EQ(commands(), (std::vector<USHORT>{SB_LINEUP, SB_LINEUP}));
    mouse(InputEvent::Type::MouseUp, on(vbar, 0));
}

TEST_F(ScrollBarTest, KeysOfTheBarsDirectionScrollAndTheReleaseEndsIt) {
    struct Case {
        bool vertical;
        USHORT vk;
        USHORT command;  // 0: not the bar's key
    } cases[] = {
        {true, VK_UP, SB_LINEUP},        {true, VK_DOWN, SB_LINEDOWN},       {true, VK_PAGEUP, SB_PAGEUP},
        {true, VK_PAGEDOWN, SB_PAGEDOWN}, {true, VK_LEFT, 0},                {true, VK_HOME, 0},
        {false, VK_LEFT, SB_LINELEFT},   {false, VK_RIGHT, SB_LINERIGHT},    {false, VK_PAGEUP, SB_PAGELEFT},
        {false, VK_PAGEDOWN, SB_PAGERIGHT}, {false, VK_DOWN, 0},             {false, VK_END, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.vertical ? "vertical " : "horizontal ") << k.vk);
        HWND h = k.vertical ? vbar : hbar;
        state().reports.clear();
        EXPECT_EQ(sendChar(h, k.vk) != 0, k.command != 0);
        EXPECT_EQ(sendChar(h, k.vk, KC_PREVDOWN) != 0, k.command != 0);
        EXPECT_EQ(sendChar(h, k.vk, KC_KEYUP) != 0, k.command != 0);
        if (k.command)
            EXPECT_EQ(commands(), (std::vector<USHORT>{k.command, k.command, SB_ENDSCROLL}));
        else
            EXPECT_TRUE(commands().empty());
    }
    // A character is not a key of the bar.
    EXPECT_EQ(WinSendMsg(vbar, WM_CHAR, MPFROM2SHORT(KC_CHAR, 1), MPFROM2SHORT('j', 0)), 0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(ScrollBarTest, TheWheelScrollsThreeLinesPerClickWhereverItIsTurned) {
    vx::Rect c = hd.desktop().screenRect(*hd.desktop().find(client));
    wheel({c.x0 + 2, c.y0 + 2}, -1);
    ASSERT_EQ(commands(), (std::vector<USHORT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(state().reports[0].msg, WM_VSCROLL);
    state().reports.clear();
    wheel({c.x0 + 2, c.y0 + 2}, 2);
    std::vector<USHORT> up = commands();
    EXPECT_EQ(std::count(up.begin(), up.end(), USHORT(SB_LINEUP)), 6);
    // Over the horizontal bar it scrolls sideways.
    state().reports.clear();
    wheel(on(hbar, 5), 1);
    ASSERT_FALSE(state().reports.empty());
    EXPECT_EQ(state().reports[0].msg, WM_HSCROLL);
    EXPECT_EQ(state().reports[0].command, SB_LINELEFT);
}

TEST_F(ScrollBarTest, ANewPositionRepaintsOnlyWhereTheSliderWasAndIs) {
    auto cellsOf = [&](HWND h) {
        vx::Rect r = hd.desktop().screenRect(bar(h));
        std::vector<vx::Cell> c;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) c.push_back(hd.cells().at(x, y));
        return c;
    };
    for (HWND h : {vbar, hbar}) {
        for (SHORT pos : {SHORT(3), SHORT(4), SHORT(20), SHORT(0), SHORT(0)}) {
            SCOPED_TRACE(pos);
            vx::ScrollBarGeometry before = geometry(h);
            WinSendMsg(h, SBM_SETPOS, MPFROMSHORT(pos), 0);
            vx::ScrollBarGeometry after = geometry(h);
            // Nothing outside the old and the new slider needs painting.
            vx::Rect r = bar(h).update.bounds();
            int from = data(h).vertical ? r.y0 : r.x0, to = data(h).vertical ? r.y1 : r.x1;
            if (before.sliderStart == after.sliderStart) {
                EXPECT_TRUE(bar(h).update.empty());
            }
            if (!bar(h).update.empty()) {
                EXPECT_GE(from, std::min(before.sliderStart, after.sliderStart));
                EXPECT_LE(to, std::max(before.sliderStart + before.sliderLength, after.sliderStart + after.sliderLength));
            }
            hd.pump();
            std::vector<vx::Cell> shown = cellsOf(h);
            WinInvalidateRect(h, nullptr, FALSE);
            hd.pump();
            EXPECT_EQ(shown, cellsOf(h));
        }
    }
}

TEST_F(ScrollBarTest, ADisabledBarOrOneWithNothingToScrollDoesNothing) {
    WinEnableWindow(vbar, FALSE);
    WinSendMsg(hbar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 0));
    hd.pump();
    for (HWND h : {vbar, hbar}) {
        mouse(InputEvent::Type::MouseDown, on(h, 0));
        mouse(InputEvent::Type::MouseUp, on(h, 0));
        EXPECT_EQ(sendChar(h, data(h).vertical ? VK_DOWN : VK_RIGHT), 0);
        wheel(on(h, 2), -1);
    }
    EXPECT_TRUE(state().reports.empty());
    EXPECT_EQ(hd.desktop().capture(), 0u);
}

}  // namespace

// On pixels the slider has bevelled ends: a move that repaints only around them must still
// leave the bar as a full repaint draws it, for short and long moves alike.
TEST(ScrollBarRasterTest, ASliderMoveLeavesTheBarAsAFullRepaintDrawsIt) {
    vxtest::HeadlessDesktop hd(vxtest::HeadlessDesktop::Kind::Raster, {320, 240});
    ASSERT_TRUE(hd.opened());
    WinRegisterClass(1, "recorder", recordingClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "recorder", "Bars", 0, 0, 1, &client);
    WinSetWindowPos(frame, 0, 10, 10, 300, 220, SWP_MOVE | SWP_SIZE);
    for (USHORT id : {USHORT(FID_VERTSCROLL), USHORT(FID_HORZSCROLL)}) {
        HWND h = WinWindowFromID(frame, id);
        WinSendMsg(h, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 40));
        hd.pump();
        vx::Rect r = hd.desktop().screenRect(*hd.desktop().find(h));
        auto pixels = [&] {
            std::vector<vx::Rgb> p;
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) p.push_back(hd.raster().pixel(x, y));
            return p;
        };
        for (SHORT pos : {SHORT(1), SHORT(2), SHORT(12), SHORT(13), SHORT(40), SHORT(39), SHORT(0), SHORT(0)}) {
            SCOPED_TRACE(testing::Message() << "bar " << id << " to " << pos);
            WinSendMsg(h, SBM_SETPOS, MPFROMSHORT(pos), 0);
            hd.pump();
            std::vector<vx::Rgb> shown = pixels();
            WinInvalidateRect(h, nullptr, FALSE);
            hd.pump();
            ASSERT_EQ(shown, pixels());
        }
    }
}

// A window 26 rows high that scrolls 48 rows by rows, as the program's table does, with a
// bar that is told only the range (0 to 22): its slider shows 26 of 48 rows, and a drag moves
// by as many rows as the pixels dragged stand for, on pixels as on cells. Sideways, where the
// range counts pixels, the slider shows the window's width of the whole.
TEST(ScrollBarUnitsTest, TheSliderAndADragCountInTheRangesUnits) {
    using Kind = vxtest::HeadlessDesktop::Kind;
    struct Case {
        Kind kind;
        int row;           // the system font's row height
        int track;         // the bar's length between its arrows
        int slider;        // 26 / 48 of the track
        int drag;          // along the bar
        SHORT rows;        // where that drag puts the top row
    } cases[] = {
        // 382 pixels of track, 176 of them for the slider to move in: 8 pixels a row.
        {Kind::Raster, 16, 382, 206, 10, 1},  {Kind::Raster, 16, 382, 206, 40, 5},
        {Kind::Raster, 16, 382, 206, 88, 11}, {Kind::Raster, 16, 382, 206, 176, 22},
        // On cells, two rows a cell, as before.
        {Kind::Cells, 1, 24, 13, 1, 2},       {Kind::Cells, 1, 24, 13, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::Cells ? "cells" : "pixels") << ", dragged " << c.drag);
        vxtest::HeadlessDesktop hd(c.kind, c.kind == Kind::Cells ? vx::Size{80, 40} : vx::Size{640, 640});
        ASSERT_TRUE(hd.opened());
        state() = ClientState{};
        state().follow = true;
        WinRegisterClass(1, "recorder", recordingClient, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_VERTSCROLL | FCF_HORZSCROLL;
        HWND client = 0;
        HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "recorder", "Rows", 0, 0, 1, &client);
        // Sized twice: the first size shows what the frame takes around its client.
        SHORT cx = SHORT(20 * c.row), cy = SHORT(30 * c.row);
        WinSetWindowPos(frame, 0, 0, 0, cx, cy, SWP_MOVE | SWP_SIZE);
        vx::Desktop& d = hd.desktop();
        vx::Window& w = *d.find(client);
        WinSetWindowPos(frame, 0, 0, 0, cx, SHORT(cy + 26 * c.row - w.cy), SWP_SIZE);
        ASSERT_EQ(w.cy, 26 * c.row);
        HWND vbar = WinWindowFromID(frame, FID_VERTSCROLL), hbar = WinWindowFromID(frame, FID_HORZSCROLL);
        WinSendMsg(vbar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 22));
        WinSendMsg(hbar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, SHORT(w.cx)));
        hd.pump();
        vx::Window& bar = *d.find(vbar);
        auto& s = *bar.controlAs<vx::ScrollBarData>();
        vx::ScrollBarGeometry g = vx::scrollBarGeometry(d, bar, s, s.pos);
        ASSERT_EQ(g.length - 2 * g.arrow, c.track);
        EXPECT_EQ(g.sliderLength, c.slider);

        vx::Rect r = d.screenRect(bar);
        hd.input(vxtest::mouseEvent(InputEvent::Type::MouseDown, {r.x0, r.y0 + g.sliderStart}));
        hd.input(vxtest::mouseEvent(InputEvent::Type::MouseMove, {r.x0, r.y0 + g.sliderStart + c.drag}));
        hd.input(vxtest::mouseEvent(InputEvent::Type::MouseUp, {r.x0, r.y0 + g.sliderStart + c.drag}));
        EXPECT_EQ(s.pos, c.rows);

        vx::Window& side = *d.find(hbar);
        vx::ScrollBarGeometry h = vx::scrollBarGeometry(d, side, *side.controlAs<vx::ScrollBarData>(), 0);
        EXPECT_EQ(h.sliderLength, (h.length - 2 * h.arrow) / 2);
    }
}
