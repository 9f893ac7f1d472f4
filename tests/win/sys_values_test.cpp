// System values: what can be set, within which range, and what changes when one is set.
#include <gtest/gtest.h>

#include "headless_desktop.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

// All cases share one desktop, so their order matters: SV_SWAPBUTTON is set to 1 first, and the
// refused 2 must then leave it at 1. The ids SV_CSYSVALUES and -1 lie just outside the valid ones
// at either end.
TEST(SysValues, RefusedValuesChangeNothing) {
    vxtest::HeadlessDesktop hd;
    struct Case {
        SHORT id;
        LONG value;
        bool accepted;
    } cases[] = {
        {SV_SWAPBUTTON, 1, true},   {SV_SWAPBUTTON, 2, false},      {SV_CXSIZEBORDER, 0, false},
        {SV_CXSIZEBORDER, 2, true}, {SV_CXSCREEN, 100, false},     {SV_CXICON, 32, false},
        {SV_DBLCLKTIME, -5, false}, {SV_DBLCLKTIME, 800, true},    {SV_RESERVEDFIRST1, 1, false},
        {19, 0, false},             {SV_CSYSVALUES, 0, false},     {-1, 0, false},
        {SV_ERRORFREQ, 440, true},  {SV_ERRORFREQ, 1 << 30, false},
    };
    for (const Case& k : cases) {
        LONG before = WinQuerySysValue(HWND_DESKTOP, k.id);
        EXPECT_EQ(WinSetSysValue(HWND_DESKTOP, k.id, k.value), k.accepted ? TRUE : FALSE) << k.id;
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, k.id), k.accepted ? k.value : before) << k.id;
    }
    // Only the desktop holds system values.
    EXPECT_FALSE(WinSetSysValue(HWND_OBJECT, SV_SWAPBUTTON, 0));
    // The screen width of an open desktop is not 0, so 0 here can only mean that the handle was
    // refused.
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP + 7, SV_CXSCREEN), 0);
}

// The size is read from the device as it is now, not as it was at the start: after the resize
// event the same queries give the new numbers.
TEST(SysValues, ScreenValuesDescribeTheDevice) {
    vxtest::HeadlessDesktop cells(Kind::Cells, {132, 43});
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 132);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 43);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 1);
    vx::InputEvent resize;
    resize.type = vx::InputEvent::Type::Resize;
    resize.size = {100, 30};
    cells.input(resize);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 100);
    // The 30 rows of the screen less one for the title bar.
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYFULLSCREEN), 29);
}

// Counts the WM_SIZE messages and hands the count out on WM_USER. The counter is static and is not
// reset, so a caller should compare two readings rather than expect a fixed number.
MRESULT EXPENTRY recordingClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    static int sizes;
    if (msg == WM_SIZE) ++sizes;
    if (msg == WM_USER) return MRESULT(sizes);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Checks differences, not absolute sizes, because FCF_SHELLPOSITION leaves the frame's size to the
// shell.
TEST(SysValues, GeometryLaysFramesOutAgain) {
    vxtest::HeadlessDesktop hd;
    ASSERT_TRUE(WinRegisterClass(1, "rec", recordingClient, 0, 0));
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_SHELLPOSITION;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "rec", "t", 0, 0, 1, &client);
    hd.pump();
    RECTL before{};
    WinQueryWindowRect(client, &before);
    // Read after the first pump, so that the sizing done while the frame was created is not taken
    // for the new layout.
    auto sizes = WinSendMsg(client, WM_USER, 0, 0);
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXVSCROLL, 3));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CYTITLEBAR, 2));
    hd.pump();
    RECTL after{};
    WinQueryWindowRect(client, &after);
    // The scroll bar grows from 1 column to 3, which costs the client 2; the title bar grows from
    // 1 row to 2, which costs it 1.
    EXPECT_EQ(after.xRight, before.xRight - 2);
    EXPECT_EQ(after.yTop, before.yTop - 1);
    EXPECT_GT(WinSendMsg(client, WM_USER, 0, 0), sizes);
    RECTL bar{};
    WinQueryWindowRect(WinWindowFromID(frame, FID_VERTSCROLL), &bar);
    EXPECT_EQ(bar.xRight, 3);
}

TEST(SysValues, AlarmFollowsItsSwitchFrequencyAndDuration) {
    vxtest::HeadlessDesktop hd;
    WinSetSysValue(HWND_DESKTOP, SV_ERRORFREQ, 440);
    WinSetSysValue(HWND_DESKTOP, SV_ERRORDURATION, 120);
    EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
    EXPECT_EQ(hd.presenter().alarms(), 1);
    EXPECT_EQ(hd.presenter().lastAlarmHz(), 440);
    EXPECT_EQ(hd.presenter().lastAlarmMs(), 120);
    // With the switch off, the count has to stay at the 1 reached above.
    WinSetSysValue(HWND_DESKTOP, SV_ALARM, 0);
    WinAlarm(HWND_DESKTOP, WA_NOTE);
    EXPECT_EQ(hd.presenter().alarms(), 1);
}

// Keeps the latest button message, for any of the three buttons, and returns its number on
// WM_USER.
MRESULT EXPENTRY clickClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    static int last;
    if (msg >= WM_BUTTON1DOWN && msg <= WM_BUTTON3DBLCLK) last = msg;
    if (msg == WM_USER) return MRESULT(last);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST(SysValues, MouseSwapAndDoubleClickTakeEffectAtOnce) {
    vxtest::HeadlessDesktop hd;
    ASSERT_TRUE(WinRegisterClass(1, "clk", clickClient, 0, 0));
    ULONG flags = FCF_TITLEBAR | FCF_SHELLPOSITION;
    HWND client = 0;
    WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "clk", "t", 0, 0, 1, &client);
    hd.pump();
    // Sends only the button going down, at a fixed height, so the horizontal distance alone
    // decides between one click and two. The client is asked straight away, so the input has to be
    // delivered by the time hd.input returns.
    auto press = [&](vx::MouseButton b, int x) {
        vx::InputEvent e;
        e.type = vx::InputEvent::Type::MouseDown;
        e.button = b;
        e.pos = {x, 10};
        hd.input(e);
        return USHORT(WinSendMsg(client, WM_USER, 0, 0));
    };
    EXPECT_EQ(press(vx::MouseButton::Right, 10), WM_BUTTON2DOWN);
    WinSetSysValue(HWND_DESKTOP, SV_SWAPBUTTON, 1);
    EXPECT_EQ(press(vx::MouseButton::Right, 30), WM_BUTTON1DOWN);
    // Same place and same button as the press before, so the two make a double click.
    EXPECT_EQ(press(vx::MouseButton::Right, 30), WM_BUTTON1DBLCLK);
    // Too far apart for the double-click area: two single clicks.
    EXPECT_EQ(press(vx::MouseButton::Right, 50), WM_BUTTON1DOWN);
    // Only 3 away from 50, yet still outside the default area. This press also serves as the first
    // click of the pair that ends at 56.
    EXPECT_EQ(press(vx::MouseButton::Right, 53), WM_BUTTON1DOWN);
    WinSetSysValue(HWND_DESKTOP, SV_CXDBLCLK, 4);
    // Again 3 away, from 53 to 56, but now within the widened area, with no restart or new window
    // needed.
    EXPECT_EQ(press(vx::MouseButton::Right, 56), WM_BUTTON1DBLCLK);
}

}  // namespace
