// The measures each kind of look gives, worked out by hand: a message box's size and its
// buttons' places, and where a minimized frame goes and how big it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "headless_desktop.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

struct LayoutCase {
    const char* name;
    Kind kind;
    vx::Size client;
    int buttonY, okX, cancelX;
    vx::Size button;
};

class MessageBoxLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(MessageBoxLayoutTest, ClientAndButtonsFollowTheLooksMeasures) {
    const LayoutCase& c = GetParam();
    vxtest::HeadlessDesktop hd(c.kind, c.kind == Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
    ASSERT_TRUE(hd.opened());
    vx::Desktop& d = hd.desktop();
    bool seen = false;
    hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        if (seen) return;
        seen = true;
        for (HWND frame : d.desktopWindow().children) {
            vx::Window* client = d.find(d.childWithId(frame, FID_CLIENT));
            if (!client || client->wclass->name != "#msgbox") continue;
            EXPECT_EQ(client->cx, c.client.w);
            EXPECT_EQ(client->cy, c.client.h);
            ASSERT_EQ(client->children.size(), 2u);
            std::vector<int> xs;
            for (HWND b : client->children) {
                vx::Window* w = d.find(b);
                xs.push_back(w->x);
                EXPECT_EQ(w->y, c.buttonY);
                EXPECT_EQ(w->cx, c.button.w);
                EXPECT_EQ(w->cy, c.button.h);
            }
            std::sort(xs.begin(), xs.end());
            EXPECT_EQ(xs, (std::vector<int>{c.okX, c.cancelX}));
        }
        p.push(vxtest::keyEvent(vx::Key::Escape));
    };
    // 27 characters of text, a caption of 8.
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Really want to end program?", "Vexolan-", 0,
                            MB_OKCANCEL | MB_ICONQUESTION),
              MBID_CANCEL);
    EXPECT_TRUE(seen);
}

// Cells: the text (27) and the icon's 5 with 4 to spare; one line, a row between text and
// buttons and one above and below. Raster, test font (7 wide, 16 high): 189 + 40 + 24 wide;
// the icon's 32 rather than one line of 16, with 10 + 12 + 10 around it and 26-high buttons.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxLayoutTest,
                         testing::Values(LayoutCase{"Cells", Kind::Cells, {36, 5}, 1, 7, 19, {10, 1}},
                                         LayoutCase{"Raster", Kind::Raster, {253, 90}, 10, 50, 130, {72, 26}}),
                         [](const auto& info) { return std::string(info.param.name); });

MRESULT EXPENTRY plainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

struct IconicCase {
    const char* name;
    Kind kind;
    vx::Rect place;  // x, y from the desktop's bottom left, then x + cx, y + cy
};

class IconicFrameTest : public testing::TestWithParam<IconicCase> {};

TEST_P(IconicFrameTest, AMinimizedFrameGoesToTheLooksPlaceAndSize) {
    const IconicCase& c = GetParam();
    vxtest::HeadlessDesktop hd(c.kind, c.kind == Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
    ASSERT_TRUE(hd.opened());
    WinRegisterClass(1, "plain", plainClient, CS_SIZEREDRAW, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", "Title", 0, 0, 1, &client);
    hd.pump();
    WinSetWindowPos(frame, 0, 20, 20, 60, 20, SWP_MOVE | SWP_SIZE);
    hd.pump();
    hd.desktop().send(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
    hd.pump();
    vx::Window* f = hd.desktop().find(frame);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->place(), c.place);
}

// Cells: 12 wide, the icon's 3 rows and one for the title, one in from the left. Raster: the
// 32-pixel icon with 24 to spare but never under 72, its title's 16 + 2 below it, 8 in.
INSTANTIATE_TEST_SUITE_P(Kinds, IconicFrameTest,
                         testing::Values(IconicCase{"Cells", Kind::Cells, {1, 0, 13, 4}},
                                         IconicCase{"Raster", Kind::Raster, {8, 8, 80, 58}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// On cells the minimized frame grows to hold its title, as far as the screen has room.
TEST(IconicFrameTitle, IsNotCutWhereTheScreenHasRoom) {
    struct Case {
        int screenWidth;
        const char* title;
        int width;
        const char* shown;
    };
    const Case cases[] = {
        {80, "Title", 12, "Title"},
        {80, "Vexolan-[untitled]", 18, "Vexolan-[untitled]"},
        {15, "Vexolan-[untitled]", 14, "Vexolan-[untit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        vxtest::HeadlessDesktop hd(Kind::Cells, vx::Size{c.screenWidth, 25});
        ASSERT_TRUE(hd.opened());
        WinRegisterClass(1, "plain", plainClient, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
        HWND client = 0;
        HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", c.title, 0, 0, 1, &client);
        hd.pump();
        hd.desktop().send(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), 0);
        hd.pump();
        vx::Window* f = hd.desktop().find(frame);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->cx, c.width);
        const auto& cells = static_cast<const vx::CellSurface&>(hd.desktop().surface());
        EXPECT_NE(cells.rowText(24).find(c.shown), std::string::npos) << cells.rowText(24);
    }
}

}  // namespace
