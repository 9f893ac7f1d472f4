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
    // The rows of the icon, the name and the button, each as its own item shows them.
    std::vector<std::u32string> icon, name, ok;
    std::string screen;
    EXPECT_EQ(runAbout([&] {
                  vx::Desktop& d = hd->desktop();
                  auto rowsOf = [&](HWND item) {
                      std::vector<std::u32string> rows;
                      vx::Rect r = d.screenRect(*d.find(item));
                      for (int y = r.y0; y < r.y1; ++y) {
                          rows.emplace_back();
                          for (int x = r.x0; x < r.x1; ++x) rows.back() += hd->cells().at(x, y).ch;
                      }
                      return rows;
                  };
                  HWND dlg = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
                  // The icon and the button share the id 1: the items are told by their texts.
                  for (HWND k : d.find(dlg)->children) {
                      const std::string& text = d.find(k)->text;
                      if (text == "Vexolan") name = rowsOf(k);
                      if (text == "OK") ok = rowsOf(k);
                  }
                  icon = rowsOf(WinWindowFromID(dlg, 1));
                  screen = hd->screenText();
              }),
              100 + DID_CANCEL);
    SCOPED_TRACE(screen);
    auto rowsWith = [](const std::vector<std::u32string>& rows, const char32_t* text) {
        return std::count_if(rows.begin(), rows.end(),
                             [&](const std::u32string& row) { return row.find(text) != std::u32string::npos; });
    };
    EXPECT_EQ(rowsWith(icon, U"▛▜"), 1);
    EXPECT_EQ(rowsWith(ok, U"OK"), 1);
    // The name alone on its row, with as many blanks on either side, or one more on the right
    // when the spare is odd.
    ASSERT_EQ(rowsWith(name, U"Vexolan"), 1);
    for (const std::u32string& row : name) {
        std::size_t at = row.find(U"Vexolan");
        if (at == std::u32string::npos) continue;
        const std::size_t left = at, right = row.size() - at - 7;
        EXPECT_EQ(row.find_first_not_of(U' '), left);
        EXPECT_EQ(row.find_last_not_of(U' '), at + 6);
        EXPECT_TRUE(right == left || right == left + 1) << left << " blanks on the left, " << right << " on the right";
    }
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
