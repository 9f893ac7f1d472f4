// The program's dialogs on screens smaller than their templates: each item whole inside the
// dialog and the screen, none over another, the texts that matter whole, each list three rows
// or more, and the dialog still worked with the mouse.
#include <functional>
#include <vector>

#include "commands.h"
#include "filedlg.h"
#include "list_box.h"
#include "program_fixture.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;
using Step = std::function<void(HWND dlg)>;

struct Screen {
    const char* name;
    Kind kind;
    vx::Size size;
    bool systemFont;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
std::string testName(const Screen& s) {
    std::string name;
    for (const char* c = s.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

constexpr USHORT kStuck = 0xEEEE;

class DialogFitTest : public ScratchDriveTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        ScratchDriveTest::SetUp();
        for (const char* dir : {"ONE", "SUB", "TWO"}) std::filesystem::create_directory(root / dir);
        start(GetParam().kind, GetParam().size, GetParam().systemFont);
    }

    vx::Desktop& d() { return hd->desktop(); }
    vx::Rect rect(HWND h) { return d().screenRect(*d().find(h)); }

    // Runs one of the program's dialogs as the program does; each step runs when it waits.
    USHORT run(PFNWP proc, USHORT id, std::vector<Step> steps) {
        std::size_t next = 0;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            HWND dlg = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
            if (next < steps.size())
                steps[next++](dlg);
            else
                WinDismissDlg(dlg, kStuck);
            if (p.scriptEmpty()) p.push(vxtest::mouseEvent(vx::InputEvent::Type::MouseMove, {0, 0}));
        };
        USHORT result = WinDlgBox(HWND_DESKTOP, hwndClient, proc, 0, id, nullptr);
        hd->presenter().onIdle = nullptr;
        return result;
    }

    void click(vx::Point at, int times = 1) {
        for (int i = 0; i < times; ++i) {
            hd->presenter().push(vxtest::mouseEvent(vx::InputEvent::Type::MouseDown, at));
            hd->presenter().push(vxtest::mouseEvent(vx::InputEvent::Type::MouseUp, at));
        }
    }
    void clickCentre(HWND h) {
        vx::Rect r = rect(h);
        click({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
    }

    // Whether the item's text shows whole: on cells, read back from its row; on pixels, its
    // measured width is within the item, and within a button's bevels.
    bool shownWhole(HWND item) {
        const vx::Window& w = *d().find(item);
        vx::Rect r = rect(item);
        if (GetParam().kind == Kind::Cells) {
            for (int y = r.y0; y < r.y1; ++y)
                if (hd->text(r.x0, y, r.width()).find(w.text) != std::string::npos) return true;
            return false;
        }
        int width = 0;
        for (unsigned char c : w.text) width += d().font().advance(c);
        return width + (w.wclass->name == "#button" ? 4 : 0) <= r.width();
    }

    // The dialog on the screen, its items inside its border and apart, the texts named whole,
    // and the list boxes three rows or more.
    void expectFits(HWND dlg, const std::vector<std::string>& whole) {
        const vx::Size screen = GetParam().size;
        vx::Rect box = rect(dlg);
        EXPECT_EQ(box.intersect({0, 0, screen.w, screen.h}), box) << "the dialog leaves the screen";
        const int bx = int(WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME));
        const int by = int(WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME));
        const vx::Rect inner{box.x0 + bx, box.y0 + by, box.x1 - bx, box.y1 - by};
        const std::vector<HWND>& items = d().find(dlg)->children;
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const vx::Window& w = *d().find(items[i]);
            vx::Rect a = rect(items[i]);
            SCOPED_TRACE("item " + std::to_string(i + 1) + " '" + w.text + "'");
            EXPECT_FALSE(a.empty());
            EXPECT_EQ(a.intersect(inner), a) << "the item reaches the border";
            for (std::size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(a.intersects(rect(items[j]))) << "it overlaps item " << j + 1;
            if (std::find(whole.begin(), whole.end(), w.text) != whole.end()) {
                EXPECT_TRUE(shownWhole(items[i])) << "the text is cut";
                seen.push_back(w.text);
            }
            if (auto* list = w.controlAs<vx::ListBoxData>()) {
                EXPECT_GE(vx::listBoxLayout(d(), *d().find(items[i]), *list).rows, 3);
            }
        }
        EXPECT_EQ(seen.size(), whole.size());
    }
};

// The file dialog's title, headings and labels, its buttons and its lists fit; a double click
// on the third row of the directories enters it, a name typed into the entry field and Open
// choose a file, and the cancel button ends the dialog.
TEST_P(DialogFitTest, TheFileDialogFitsAndWorks) {
    fOpenDialog = 1;
    const std::vector<std::string> whole{"Open File", "Current Directory:", "Filename:", "Directories",
                                         "Files",     "Open",               "Esc=Cancel"};
    SCOPED_TRACE(GetParam().name);
    EXPECT_EQ(run(FILEDLGPROC, IDD_FILE,
                  {[&](HWND dlg) {
                       SCOPED_TRACE(GetParam().kind == Kind::Cells ? hd->screenText() : "");
                       expectFits(dlg, whole);
                       HWND dirs = WinWindowFromID(dlg, IDC_DIRLIST);
                       vx::Window& w = *d().find(dirs);
                       vx::Rect row = vx::listItemRect(d(), w, *w.controlAs<vx::ListBoxData>(), 2);
                       ASSERT_FALSE(row.empty());
                       vx::Rect list = rect(dirs);
                       click({list.x0 + row.x0 + 1, list.y0 + row.y0}, 2);
                   },
                   [&](HWND dlg) {
                       char dir[CCHPATHMAX];
                       WinQueryDlgItemText(dlg, IDC_CURDIR, sizeof dir, dir);
                       EXPECT_STREQ(dir, "C:\\SUB");
                       clickCentre(WinWindowFromID(dlg, IDC_FILENAME));
                       for (char ch : std::string("new"))
                           hd->presenter().push(vxtest::keyEvent(vx::Key::Character, 0, ch));
                   },
                   [&](HWND dlg) { clickCentre(WinWindowFromID(dlg, DID_OK)); }}),
              TRUE);
    EXPECT_STREQ(szFileName, "C:\\SUB\\NEW.VXN");
    EXPECT_EQ(run(FILEDLGPROC, IDD_FILE, {[&](HWND dlg) { clickCentre(WinWindowFromID(dlg, DID_CANCEL)); }}), FALSE);
}

TEST_P(DialogFitTest, TheAboutBoxFitsAndWorks) {
    SCOPED_TRACE(GetParam().name);
    EXPECT_EQ(run(ABOUTDLGPROC, IDD_ABOUT,
                  {[&](HWND dlg) {
                      expectFits(dlg, {"Vexolan", "Shows and sets system values", "Version 1.0", "OK"});
                      for (HWND k : d().find(dlg)->children)
                          if (d().find(k)->text == "OK") clickCentre(k);
                  }}),
              TRUE);
}

// The terminals and screens the program is tried at, and the smallest ones that still hold
// everything; the raster font is the test font, and the system font where it is named.
INSTANTIATE_TEST_SUITE_P(Screens, DialogFitTest,
                         testing::Values(Screen{"cells 80x25", Kind::Cells, {80, 25}, false},
                                         Screen{"cells 60x16", Kind::Cells, {60, 16}, false},
                                         Screen{"cells 60x15", Kind::Cells, {60, 15}, false},
                                         Screen{"cells 42x12", Kind::Cells, {42, 12}, false},
                                         Screen{"pixels 640x480", Kind::Raster, {640, 480}, false},
                                         Screen{"pixels 320x240", Kind::Raster, {320, 240}, false},
                                         Screen{"pixels 320x240, system font", Kind::Raster, {320, 240}, true}),
                         [](const testing::TestParamInfo<Screen>& info) { return testName(info.param); });

// Screens that cannot hold everything (the smallest terminal that still shows a row of the
// table, the smallest PM_SCREEN, a font too large for it): the lists give up rows down to one,
// texts are cut, and what is left stays safe: no size below nothing, the items inside the dialog
// and apart, the top of the dialog in sight, and Esc still ends it.
using TooSmallTest = DialogFitTest;

TEST_P(TooSmallTest, DialogsStaySafe) {
    fOpenDialog = 1;
    const vx::Size screen = GetParam().size;
    for (auto [proc, id] : {std::pair<PFNWP, USHORT>{FILEDLGPROC, IDD_FILE}, {ABOUTDLGPROC, IDD_ABOUT}}) {
        SCOPED_TRACE(std::string(GetParam().name) + (id == IDD_FILE ? ", file dialog" : ", About box"));
        EXPECT_EQ(run(proc, id,
                      {[&](HWND dlg) {
                           const vx::Window& w = *d().find(dlg);
                           vx::Rect box = rect(dlg);
                           EXPECT_EQ(box.y0, 0);
                           EXPECT_EQ(box.x0, 0);
                           EXPECT_LE(box.width(), screen.w);
                           const std::vector<HWND>& items = w.children;
                           for (std::size_t i = 0; i < items.size(); ++i) {
                               const vx::Window& item = *d().find(items[i]);
                               vx::Rect a = rect(items[i]);
                               EXPECT_GE(item.cx, 0);
                               EXPECT_GE(item.cy, 0);
                               EXPECT_EQ(a.intersect(box), a) << "item " << i + 1;
                               for (std::size_t j = i + 1; j < items.size(); ++j)
                                   EXPECT_FALSE(a.intersects(rect(items[j]))) << "items " << i + 1 << ", " << j + 1;
                           }
                           hd->presenter().push(vxtest::keyEvent(vx::Key::Escape));
                       }}),
                  id == IDD_FILE ? FALSE : TRUE);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TooSmallTest,
                         testing::Values(Screen{"cells 24x8", Kind::Cells, {24, 8}, false},
                                         Screen{"pixels 160x120, system font", Kind::Raster, {160, 120}, true},
                                         Screen{"pixels 160x120", Kind::Raster, {160, 120}, false}),
                         [](const testing::TestParamInfo<Screen>& info) { return testName(info.param); });

}  // namespace
