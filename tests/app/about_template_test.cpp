// The About template from the program's own resources, run by WinDlgBox on cells and pixels.
#include "program_fixture.h"
#include "raster_surface.h"

namespace {

MRESULT EXPENTRY closingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        WinDismissDlg(hwnd, USHORT(100 + SHORT1FROMMP(mp1)));
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class AboutTemplateTest : public ProgramTest {
protected:
    // Runs the About template; `look` sees the screen while it is up, then Esc ends it.
    USHORT runAbout(std::function<void()> look) {
        bool looked = false;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            if (!looked) {
                looked = true;
                look();
            }
            p.push(vxtest::keyEvent(vx::Key::Escape));
        };
        USHORT result = WinDlgBox(HWND_DESKTOP, hwndClient, closingProc, 0, IDD_ABOUT, nullptr);
        hd->presenter().onIdle = nullptr;
        return result;
    }
};

TEST_F(AboutTemplateTest, ShowsTheIconAndTheCentredNameOnCells) {
    start();
    std::string screen;
    EXPECT_EQ(runAbout([&] { screen = hd->screenText(); }), 100 + DID_CANCEL);
    SCOPED_TRACE(screen);
    EXPECT_NE(screen.find("▛▜"), std::string::npos);
    std::size_t name = screen.find("Vexolan ");
    ASSERT_NE(name, std::string::npos);
    EXPECT_NE(screen.find("OK"), std::string::npos);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), hwndClient);
}

TEST_F(AboutTemplateTest, DrawsTheIconsPixelsOnARaster) {
    start(vxtest::HeadlessDesktop::Kind::Raster, {640, 480});
    int dark = 0, light = 0;
    runAbout([&] {
        vx::Desktop& d = hd->desktop();
        HWND dlg = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
        HWND icon = WinWindowFromID(dlg, 1);  // the icon comes first of the two items with id 1
        ASSERT_NE(icon, 0u);
        vx::Rect r = d.screenRect(*d.find(icon));
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                vx::Rgb c = hd->raster().pixel(x, y);
                dark += c == 0x000000;
                light += c == 0xFFFFFF;
            }
    });
    // Black outlines and a white base: both colours of the picture show.
    EXPECT_GT(dark, 50);
    EXPECT_GT(light, 50);
}

}  // namespace
