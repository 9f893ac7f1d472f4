// The pixel look: probes of what tells a frame's or a control's states apart.
#include <gtest/gtest.h>

#include <functional>

#include "headless_desktop.h"

namespace {

// Draws frames, buttons and scroll bars on a small raster desktop and reads single pixels back,
// comparing them with the few colours that tell one state from another. The fixture opens the
// desktop, makes frames and turns window handles into screen rectangles. Each test changes a
// state, pumps the queue so that the change is painted, and only then probes.
constexpr vx::Rgb kNavy = 0x000080, kGray = 0x808080, kBlack = 0x000000, kWhite = 0xFFFFFF, kFace = 0xC0C0C0;
// The style bit that sets the second button apart from the plain one in the outline test.
constexpr ULONG kDefaultButton = 0x0400;

MRESULT EXPENTRY plainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class LookRasterTest : public testing::Test {
protected:
    LookRasterTest() : hd(vxtest::HeadlessDesktop::Kind::Raster, {400, 300}) {}
    // The check is made here since a fatal assertion cannot stand in a constructor; if it fails,
    // the test's body is not run.
    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        WinRegisterClass(1, "plain", plainClient, 0, 0);
    }
    // Position and size are in pixels, x and y from the bottom left. The flags come by value
    // because the create call wants the address of a variable. The pump lets the frame be painted
    // before its pixels are read.
    HWND frame(ULONG flags, int x, int y, int cx, int cy) {
        HWND client = 0;
        HWND f = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", "Title", 0, 0, 1, &client);
        WinSetWindowPos(f, 0, SHORT(x), SHORT(y), SHORT(cx), SHORT(cy), SWP_MOVE | SWP_SIZE);
        hd.pump();
        return f;
    }
    // The window must still exist, as the result of find is not checked.
    vx::Rect rect(HWND h) { return hd.desktop().screenRect(*hd.desktop().find(h)); }
    vx::Rgb at(int x, int y) { return hd.raster().pixel(x, y); }
    // The right and bottom edges are outside the search. An empty rectangle gives false, so an
    // expected absence proves something only where the same area was first seen to hold the
    // colour.
    bool anyOf(const vx::Rect& r, vx::Rgb c) {
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (at(x, y) == c) return true;
        return false;
    }
    // A point of the title bar clear of its centred text.
    vx::Rgb titleColour(HWND f) {
        vx::Rect t = rect(WinWindowFromID(f, FID_TITLEBAR));
        return at(t.x0 + 1, t.y0 + 1);
    }

    vxtest::HeadlessDesktop hd;
};

TEST_F(LookRasterTest, OnlyTheActiveFrameHasANavyTitle) {
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX;
    // The frames span 0 to 190 and 200 to 390 of 400 pixels, so neither covers the other's title
    // bar.
    HWND left = frame(flags, 0, 0, 190, 120), right = frame(flags, 200, 0, 190, 120);
    WinSetActiveWindow(HWND_DESKTOP, left);
    hd.pump();
    EXPECT_EQ(titleColour(left), kNavy);
    EXPECT_EQ(titleColour(right), kGray);
    WinSetActiveWindow(HWND_DESKTOP, right);
    hd.pump();
    EXPECT_EQ(titleColour(left), kGray);
    EXPECT_EQ(titleColour(right), kNavy);
}

TEST_F(LookRasterTest, TheDefaultButtonsOutlineIsTwoPixelsThick) {
    HWND plain = WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "~Cancel", WS_VISIBLE, 20, 20, 72, 26, 0, HWND_TOP, 2,
                                 nullptr, nullptr);
    HWND byDefault = WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "~OK", WS_VISIBLE | kDefaultButton, 120, 20, 72, 26, 0,
                                     HWND_TOP, 1, nullptr, nullptr);
    hd.pump();
    for (HWND b : {plain, byDefault}) {
        vx::Rect r = rect(b);
        // At mid-height the left edge is straight, away from the cut corners.
        int mid = r.y0 + r.height() / 2;
        EXPECT_EQ(at(r.x0, mid), kBlack);
        EXPECT_EQ(at(r.x0 + 1, mid), b == byDefault ? kBlack : kWhite);
        EXPECT_EQ(at(r.x0, r.y0), kFace) << "corners are cut round";
    }
}

TEST_F(LookRasterTest, ADisabledScrollBarHasGrayArrowsAndNoSlider) {
    struct Case {
        const char* how;
        std::function<void(HWND)> disable;
    };
    // Two different ways to disable the bar, which must end in the same look.
    const Case cases[] = {
        {"window disabled", [](HWND bar) { WinEnableWindow(bar, FALSE); }},
        {"nothing to scroll", [](HWND bar) { WinSendMsg(bar, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        HWND f = frame(FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL, 20, 20, 200, 200);
        HWND bar = WinWindowFromID(f, FID_VERTSCROLL);
        // A range of 0 to 50 gives the bar something to scroll, and so a slider that can vanish.
        WinSendMsg(bar, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 50));
        hd.pump();
        vx::Rect r = rect(bar);
        int arrow = int(WinQuerySysValue(HWND_DESKTOP, SV_CYVSCROLLARROW));
        // The areas leave out the bar's outline and the arrow button's edges, so that face gray in
        // the track means the slider and black in the button means the arrow's mark. Both are seen
        // before disabling, which gives their absence afterwards a meaning.
        vx::Rect track{r.x0 + 1, r.y0 + arrow, r.x1 - 1, r.y1 - arrow};
        vx::Rect upMark{r.x0 + 2, r.y0 + 2, r.x1 - 3, r.y0 + arrow - 3};
        EXPECT_TRUE(anyOf(track, kFace));
        EXPECT_TRUE(anyOf(upMark, kBlack));
        c.disable(bar);
        hd.pump();
        EXPECT_FALSE(anyOf(track, kFace));
        EXPECT_FALSE(anyOf(upMark, kBlack));
        EXPECT_TRUE(anyOf(upMark, kGray));
        WinDestroyWindow(f);
    }
}

// The slider is a raised face-gray box; the track around it is clearly darker, so that the
// slider's place shows at a glance on both sides of it.
TEST_F(LookRasterTest, TheSliderStandsOutFromItsTrack) {
    HWND f = frame(FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL, 20, 20, 200, 250);
    HWND bar = WinWindowFromID(f, FID_VERTSCROLL);
    // Position 25 of 0 to 50 puts the slider halfway, with track showing on both sides.
    WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(25), MPFROM2SHORT(0, 50));
    hd.pump();
    vx::Rect r = rect(bar);
    int arrow = int(WinQuerySysValue(HWND_DESKTOP, SV_CYVSCROLLARROW));
    int x = (r.x0 + r.x1) / 2, top = r.y0 + arrow, bottom = r.y1 - arrow;
    // The first and last face-coloured rows in the bar's middle column; -1 means that none was
    // found, which the first assertion below catches.
    int faceFrom = -1, faceTo = -1;
    for (int y = top; y < bottom; ++y)
        if (at(x, y) == kFace) {
            if (faceFrom < 0) faceFrom = y;
            faceTo = y;
        }
    // These bounds also keep the samples at top + 1 and bottom - 2 outside the slider's face.
    ASSERT_GT(faceFrom, top + 2) << "the slider sits at the middle, away from the arrows";
    ASSERT_LT(faceTo, bottom - 3);
    // One byte is enough for a gray, whose three parts are equal. With the face at 0xC0, a
    // difference of 0x30 allows a track of 0x90 at the lightest.
    auto grayOf = [](vx::Rgb c) { return int(c & 0xFF); };
    vx::Rgb above = at(x, top + 1), below = at(x, bottom - 2);
    EXPECT_EQ(above, below);
    EXPECT_GE(grayOf(kFace) - grayOf(above), 0x30) << std::hex << above;
    EXPECT_TRUE(anyOf({r.x0 + 1, faceFrom - 2, r.x1 - 1, faceFrom}, kWhite)) << "the slider's lit top edge";
    EXPECT_TRUE(anyOf({r.x0, faceFrom - 3, r.x1, faceFrom}, kBlack)) << "its outline";
    WinDestroyWindow(f);
}

}  // namespace
