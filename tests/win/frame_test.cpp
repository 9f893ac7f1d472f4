// The standard frame: its controls, and moving, sizing, minimizing and maximizing it.
#include <gtest/gtest.h>

#include "headless_desktop.h"

namespace {

using vx::InputEvent;

MRESULT EXPENTRY plainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Counts the WM_CLOSE it is sent; when told to keep it, it answers it itself, as a client that
// asks before it closes does.
int closesSeen = 0;
bool keepClose = false;
MRESULT EXPENTRY closingClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CLOSE) {
        ++closesSeen;
        if (keepClose) return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        WinRegisterClass(1, "plain", plainClient, CS_SIZEREDRAW, 0);
        ULONG flags = 0xCCFF & ~0x0004UL & ~0x8000UL & ~0x4000UL;  // no resources
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", "Title", 0, 0, 1, &client);
        hd.pump();
        WinSetWindowPos(frame, 0, 10, 5, 40, 12, SWP_MOVE | SWP_SIZE);
        hd.pump();
    }
    vx::Rect rect(HWND h) { return hd.desktop().screenRect(*hd.desktop().find(h)); }
    void mouse(InputEvent::Type t, int x, int y) { hd.desktop().handleEvent(vxtest::mouseEvent(t, {x, y})); }
    // Feeds input to the modal tracking loop each time it waits.
    void script(std::vector<InputEvent> events) {
        hd.presenter().onIdle = [events, i = std::size_t(0)](vx::HeadlessPresenter& p) mutable {
            if (i < events.size()) p.push(events[i++]);
        };
    }
    static InputEvent key(vx::Key k) { return vxtest::keyEvent(k); }
    static InputEvent at(InputEvent::Type t, int x, int y) { return vxtest::mouseEvent(t, {x, y}); }

    vxtest::HeadlessDesktop hd;
    HWND frame = 0, client = 0;
};

// The frame hands help to its client; a client that leaves it to the default procedure must
// not hand it back (it went round until the stack overflowed), in the window or in a box.
TEST_F(FrameTest, HelpThatNoOneTakesEndsQuietly) {
    EXPECT_EQ(WinSendMsg(frame, WM_HELP, 0, 0), 0);
    EXPECT_TRUE(hd.key(vx::Key::F1));
    int step = 0;
    hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        if (step++ == 0) p.push(key(vx::Key::F1));
        else if (step < 4) p.push(key(vx::Key::Escape));
    };
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "text", "caption", 0, MB_OK), MBID_OK);
    EXPECT_GE(step, 2);
}

TEST_F(FrameTest, ControlsSitInsideTheBorder) {
    vx::Rect f = rect(frame);
    EXPECT_EQ(f, (vx::Rect{10, 25 - 5 - 12, 50, 25 - 5}));
    vx::Rect title = rect(WinWindowFromID(frame, FID_TITLEBAR));
    EXPECT_EQ(title.y0, f.y0 + 1);
    vx::Rect c = rect(client);
    EXPECT_EQ(c.x0, f.x0 + 1);
    EXPECT_EQ(c.y0, f.y0 + 2);
    EXPECT_EQ(c.x1, f.x1 - 2);  // the vertical scroll bar
    EXPECT_EQ(c.y1, f.y1 - 2);  // the horizontal scroll bar
    EXPECT_NE(hd.screenText().find("Title"), std::string::npos);
}

TEST_F(FrameTest, DraggingTheCornerSizesAndTheTitleMoves) {
    vx::Rect f = rect(frame);
    script({at(InputEvent::Type::MouseMove, f.x1 + 4, f.y1 + 2), at(InputEvent::Type::MouseUp, f.x1 + 4, f.y1 + 2)});
    mouse(InputEvent::Type::MouseDown, f.x1 - 1, f.y1 - 1);
    hd.pump();
    vx::Rect sized = rect(frame);
    EXPECT_EQ(sized, (vx::Rect{f.x0, f.y0, f.x1 + 5, f.y1 + 3}));

    vx::Rect title = rect(WinWindowFromID(frame, FID_TITLEBAR));
    script({at(InputEvent::Type::MouseMove, title.x0 + 2, title.y0 + 3), at(InputEvent::Type::MouseUp, title.x0 + 2, title.y0 + 3)});
    mouse(InputEvent::Type::MouseDown, title.x0 + 5, title.y0);
    hd.pump();
    EXPECT_EQ(rect(frame), sized.translated(-3, 3));
}

TEST_F(FrameTest, KeyboardMoveAndSizeWithEscToCancel) {
    vx::Rect f = rect(frame);
    script({key(vx::Key::Right), key(vx::Key::Right), key(vx::Key::Down), key(vx::Key::Enter)});
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MOVE), 0);
    EXPECT_EQ(rect(frame), f.translated(2, 1));
    script({key(vx::Key::Right), key(vx::Key::Down), key(vx::Key::Escape)});
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_SIZE), 0);
    EXPECT_EQ(rect(frame), f.translated(2, 1));
    script({key(vx::Key::Left), key(vx::Key::Up), key(vx::Key::Enter)});
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_SIZE), 0);
    vx::Rect g = f.translated(2, 1);
    EXPECT_EQ(rect(frame), (vx::Rect{g.x0, g.y0, g.x1 - 1, g.y1 - 1}));
}

TEST_F(FrameTest, MaximizeRestoreAndMinimize) {
    vx::Rect f = rect(frame);
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MAXIMIZE), 0);
    hd.pump();
    EXPECT_EQ(rect(frame), (vx::Rect{0, 0, 80, 25}));
    RECTL rc{};
    WinQueryWindowRect(client, &rc);
    EXPECT_EQ(rc.xRight, 80 - 1);  // no border, only the scroll bar beside it
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    hd.pump();
    EXPECT_EQ(rect(frame), f);
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    hd.pump();
    EXPECT_FALSE(WinIsWindowVisible(client));
    EXPECT_LT(rect(frame).width(), f.width());
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), 0);
    hd.pump();
    EXPECT_EQ(rect(frame), f);
    EXPECT_TRUE(WinIsWindowVisible(client));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client);
}

TEST_F(FrameTest, MinMaxButtonsWorkWithTheMouse) {
    vx::Rect mm = rect(WinWindowFromID(frame, FID_MINMAX));
    mouse(InputEvent::Type::MouseDown, mm.x1 - 2, mm.y0);
    mouse(InputEvent::Type::MouseUp, mm.x1 - 2, mm.y0);
    hd.pump();
    EXPECT_EQ(rect(frame), (vx::Rect{0, 0, 80, 25}));
}

// A screen that shrinks under the pointer (the host window made smaller) leaves it on the
// screen, and a window that holds the capture keeps it.
TEST_F(FrameTest, PointerAndCaptureComeThroughAShrink) {
    ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, client));
    mouse(InputEvent::Type::MouseMove, 79, 24);
    hd.pump();
    InputEvent e;
    e.type = InputEvent::Type::Resize;
    e.size = {40, 12};
    hd.input(e);
    EXPECT_EQ(hd.desktop().mousePosition(), (vx::Point{39, 11}));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), client);
    WinPostMsg(client, WM_USER, 0, 0);
    QMSG m{};
    ASSERT_TRUE(WinPeekMsg(0, &m, client, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(m.ptl.x, 39);
    EXPECT_EQ(m.ptl.y, 0);
    mouse(InputEvent::Type::MouseMove, 5, 5);
    ASSERT_TRUE(WinPeekMsg(0, &m, 0, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(m.hwnd, client);
}

// The quit comes from the client's default handling of WM_CLOSE, not from the frame: a client
// that keeps WM_CLOSE gets no WM_QUIT.
TEST_F(FrameTest, CloseReachesTheClientAndPostsQuit) {
    WinRegisterClass(1, "closing", closingClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU;
    HWND closing = 0;
    HWND closingFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "closing", "Closing", 0, 0, 1, &closing);
    hd.pump();
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "left to the default");
        closesSeen = 0;
        keepClose = keep;
        WinSendMsg(closingFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0);
        EXPECT_EQ(closesSeen, 1);
        EXPECT_EQ(hd.pump(), keep);  // false: WM_QUIT was taken
    }
}

}  // namespace

namespace {

TEST(ShellFrame, FollowsTheScreenUntilTheUserPlacesIt) {
    vxtest::HeadlessDesktop hd;
    WinRegisterClass(1, "plain2", plainClient, CS_SIZEREDRAW, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_SHELLPOSITION;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain2", "T", 0, 0, 1, &client);
    hd.pump();
    vx::InputEvent e;
    e.type = vx::InputEvent::Type::Resize;
    e.size = {100, 30};
    hd.input(e);
    vx::Desktop& d = hd.desktop();
    EXPECT_EQ(d.screenRect(*d.find(frame)), (vx::Rect{0, 0, 100, 30}));
    WinSetWindowPos(frame, 0, 2, 2, 50, 20, SWP_MOVE | SWP_SIZE);
    e.size = {90, 28};
    hd.input(e);
    EXPECT_EQ(d.find(frame)->cx, 50);
}

}  // namespace

namespace {

// A window the shrunk screen no longer holds comes back into view, title bar first.
TEST(ShellFrame, ComesBackIntoViewWhenTheScreenShrinks) {
    struct Case {
        vx::Size screen;
        vx::Rect shown;  // screen coordinates, y down
    };
    const Case cases[] = {
        {{100, 30}, {30, 8, 70, 20}},  // still held: left where it is
        {{50, 15}, {10, 0, 50, 12}},   // moved left and down into view
        {{30, 10}, {0, 0, 40, 12}},    // larger than the screen: its top left corner shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.w << "x" << c.screen.h);
        vxtest::HeadlessDesktop hd;
        WinRegisterClass(1, "plain3", plainClient, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_DLGBORDER;
        HWND client = 0;
        HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain3", "T", 0, 0, 1, &client);
        WinSetWindowPos(frame, 0, 30, 10, 40, 12, SWP_MOVE | SWP_SIZE);
        hd.pump();
        vx::InputEvent e;
        e.type = vx::InputEvent::Type::Resize;
        e.size = c.screen;
        hd.input(e);
        vx::Desktop& d = hd.desktop();
        EXPECT_EQ(d.screenRect(*d.find(frame)), c.shown);
    }
}

}  // namespace
