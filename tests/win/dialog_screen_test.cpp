// Dialogs on the screen: where they go, how their items map to cells, and what they leave
// behind when they close.
#include "dialog_fixture.h"

namespace {

using namespace vxtest;
using vx::Key;
using vx::Rect;

constexpr ULONG kCentred = dlg::kLabel | DT_CENTER;

constexpr std::uint16_t kEntryField = 6, kListBox = 7;

// The file dialog's template.
std::vector<std::uint8_t> fileDialog() {
    return dlg::build(
        69, -22, 236, 188,
        {dlg::item(dlg::kStatic, 262, kCentred, 2, 176, 231, 8, "Open File"),
         dlg::item(dlg::kStatic, 0xFFFF, dlg::kLabel, 17, 161, 205, 8,
                   "Use the Mouse to choose file, or type filename."),
         dlg::item(dlg::kStatic, 0xFFFF, dlg::kLabel, 3, 147, 78, 8, "Current Directory:"),
         dlg::item(dlg::kStatic, 0xFFFF, dlg::kLabel, 7, 132, 48, 8, "Filename:"),
         dlg::item(dlg::kStatic, 0xFFFF, kCentred, 14, 117, 95, 8, "Directories"),
         dlg::item(dlg::kStatic, 0xFFFF, kCentred, 127, 117, 96, 8, "Files"),
         dlg::item(kListBox, 258, WS_VISIBLE, 11, 35, 100, 78),
         dlg::item(kListBox, 259, WS_VISIBLE, 124, 35, 100, 78),
         dlg::item(dlg::kButton, DID_OK, dlg::kPush | BS_DEFAULT, 35, 11, 65, 12, "Open"),
         dlg::item(dlg::kButton, DID_CANCEL, dlg::kPush, 132, 11, 65, 12, "Esc=Cancel"),
         dlg::item(dlg::kStatic, 260, dlg::kLabel, 83, 147, 148, 8, "C:\\DATA"),
         dlg::item(kEntryField, 261, WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN, 61, 131, 170, 8)});
}

using DialogScreenTest = DialogFixture;

TEST_F(DialogScreenTest, ADialogBelowTheScreenMovesUpJustEnough) {
    HWND dlg = create(fileDialog());
    Rect r = rect(dlg), client = rect(owner);
    // 69 units right of the client's corner; 236 by 188 units make 59 by 24 cells.
    EXPECT_EQ(r, (Rect{client.x0 + 17, 25 - 24, client.x0 + 17 + 59, 25}));
    WinDestroyWindow(dlg);
    // Nothing to move: 4 units up, half a row, round up to one.
    HWND inside = create(dlg::build(8, 4, 40, 16, {}));
    EXPECT_EQ(rect(inside), (Rect{client.x0 + 2, client.y1 - 3, client.x0 + 12, client.y1 - 1}));
    WinDestroyWindow(inside);
    // Aligned with the screen instead, it counts from the screen's corner.
    HWND screenAligned = create(dlg::build(8, 4, 40, 16, {}, dlg::kDialogStyle | FS_SCREENALIGN));
    EXPECT_EQ(rect(screenAligned), (Rect{2, 25 - 3, 12, 25 - 1}));
    WinDestroyWindow(screenAligned);
    // Past the right and the top, it comes back to the edges.
    HWND far = create(dlg::build(1000, 1000, 40, 16, {}));
    EXPECT_EQ(rect(far), (Rect{80 - 10, 0, 80, 2}));
    WinDestroyWindow(far);
}

TEST_F(DialogScreenTest, TheFileDialogFitsItsCellsAt80By25) {
    HWND dlg = create(fileDialog());
    WinShowWindow(dlg, TRUE);
    hd.pump();
    SCOPED_TRACE(hd.screenText());
    Rect box = rect(dlg);
    Rect inner{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    std::vector<HWND> items = d().find(dlg)->children;
    ASSERT_EQ(items.size(), 12u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Rect a = rect(items[i]);
        EXPECT_FALSE(a.empty()) << "item " << i + 1;
        EXPECT_EQ(a.intersect(inner), a) << "item " << i + 1 << " reaches the border";
        for (std::size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(a.intersects(rect(items[j]))) << "items " << i + 1 << " and " << j + 1 << " overlap";
    }
    auto row = [&](std::size_t order) { return rect(items[order - 1]).y0; };
    EXPECT_EQ(row(3), row(11));  // "Current Directory:" and the directory
    EXPECT_EQ(row(4), row(12));  // "Filename:" and the entry field
    EXPECT_EQ(rect(items[3]).height(), 1);
    EXPECT_EQ(rect(items[11]).height(), 1);
    // Top to bottom as the template has it: title, instruction, directory, name, headings,
    // lists, buttons.
    EXPECT_LT(row(1), row(2));
    EXPECT_LT(row(2), row(3));
    EXPECT_LT(row(3), row(4));
    EXPECT_LT(row(4), row(5));
    EXPECT_EQ(row(5), row(6));
    EXPECT_LT(row(5), row(7));
    EXPECT_EQ(row(7), row(8));
    EXPECT_LT(rect(items[6]).y1, row(9) + 1);
    EXPECT_EQ(row(9), row(10));
    // The dialog border, and the default button marked as such.
    EXPECT_EQ(hd.cells().at(box.x0, box.y0).ch, U'┌');
    EXPECT_EQ(hd.cells().at(box.x1 - 1, box.y1 - 1).ch, U'┘');
    EXPECT_NE(hd.screenText().find("►     Open     ◄"), std::string::npos);
    EXPECT_NE(hd.screenText().find("[  Esc=Cancel  ]"), std::string::npos);
    // Every text shows whole.
    for (const char* text : {"Open File", "Use the Mouse to choose file, or type filename.", "Current Directory:",
                             "C:\\DATA", "Filename:", "Directories", "Files", "Open", "Esc=Cancel"})
        EXPECT_NE(hd.screenText().find(text), std::string::npos) << text;
    WinDestroyWindow(dlg);
}

// Too tall for the screen (40 rows on 25), a dialog takes the rows from its list box: what is
// above the list moves down with its top, what is below stays, and nothing else changes size.
// A list too short to give them all keeps three rows, and the widest gap gives the rest.
TEST_F(DialogScreenTest, ATallDialogTakesRowsFromItsListFirst) {
    struct Case {
        std::int16_t listHeight;  // in units
        int listRows, gapAbove;   // what the list keeps, and the rows left between it and the label
    } cases[] = {{244, 30 - 15, 27 - 24}, {48, 3, 27 - 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listHeight);
        HWND dlg = create(dlg::build(0, 0, 100, 320,
                                     {dlg::item(dlg::kStatic, 10, dlg::kLabel, 4, 304, 60, 8, "Label"),
                                      dlg::item(kListBox, 11, WS_VISIBLE, 4, 36, 60, c.listHeight),
                                      dlg::item(dlg::kButton, DID_OK, dlg::kPush, 4, 8, 40, 12, "OK")}));
        Rect box = rect(dlg), label = rect(WinWindowFromID(dlg, 10)), list = rect(WinWindowFromID(dlg, 11)),
             ok = rect(WinWindowFromID(dlg, DID_OK));
        EXPECT_EQ(box.height(), 25);
        EXPECT_EQ(box.width(), 25);
        EXPECT_EQ(label.y0 - box.y0, 1);  // right under the border, as the template has it
        EXPECT_EQ(label.height(), 1);
        EXPECT_EQ(list.height(), c.listRows);
        EXPECT_EQ(list.y0 - label.y1, c.gapAbove);
        EXPECT_EQ(ok.y0 - list.y1, 2);
        EXPECT_EQ(box.y1 - ok.y1, 1);
        EXPECT_EQ(ok.height(), 2);
        WinDestroyWindow(dlg);
    }
}

TEST_F(DialogScreenTest, TheFileDialogWorksFromTheKeyboard) {
    std::vector<std::pair<USHORT, USHORT>> notes;  // WM_CONTROL: id and code
    onMessage = [&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> MRESULT {
        if (msg == WM_CONTROL) notes.emplace_back(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
        return 0;
    };
    HWND dlg = create(fileDialog());
    WinSendDlgItemMsg(dlg, 258, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(" C:"));
    auto focusId = [] { return WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP, FALSE), QWS_ID); };
    std::vector<USHORT> order;
    auto look = [&] { order.push_back(focusId()); };
    // Tab visits Open, Esc=Cancel and the entry field; Enter in the field presses Open.
    EXPECT_EQ(run(dlg, {look, press(Key::Tab), look, press(Key::Tab), look, press(Key::Tab), look,
                        press(Key::Tab, vx::ModShift), look, press(Key::Enter)}),
              DID_OK);
    EXPECT_EQ(order, (std::vector<USHORT>{DID_OK, DID_CANCEL, 261, DID_OK, 261}));
    // Enter on a list box is the list's own: LN_ENTER, and no command; then Esc cancels.
    commands.clear();
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 258));
    WinSendDlgItemMsg(dlg, 258, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    notes.clear();
    EXPECT_EQ(run(dlg, {press(Key::Enter), [&] { EXPECT_TRUE(commands.empty()); }, press(Key::Escape)}), DID_CANCEL);
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::make_pair(USHORT(258), USHORT(LN_ENTER))), notes.end());
    WinDestroyWindow(dlg);
}

TEST_F(DialogScreenTest, ACancelledDialogCostsTheOwnerNoPaint) {
    hd.pump();
    const std::string before = hd.screenText();
    ownerPaints = 0;
    HWND dlg = create(fileDialog());
    bool covered = false;
    EXPECT_EQ(run(dlg, {[&] { covered = hd.screenText() != before; }, press(Key::Escape)}), DID_CANCEL);
    WinDestroyWindow(dlg);
    hd.pump();
    EXPECT_TRUE(covered);
    EXPECT_EQ(ownerPaints, 0);
    EXPECT_EQ(hd.screenText(), before);
}

// A window that fills itself with one letter and counts its paints.
int frontPaints = 0;
MRESULT EXPENTRY frontProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    ++frontPaints;
    RECTL r;
    HPS hps = WinBeginPaint(hwnd, 0, &r);
    WinQueryWindowRect(hwnd, &r);
    GpiSetColor(hps, CLR_BLACK);
    for (LONG y = 0; y < r.yTop; ++y) {
        std::string line(std::size_t(r.xRight), 'Z');
        POINTL at{0, y};
        GpiCharStringAt(hps, &at, LONG(line.size()), line.data());
    }
    WinEndPaint(hps);
    return 0;
}

// What a closing dialog saved goes back only where nothing stands in front of it: a window in
// front keeps what it shows and is not painted again.
TEST_F(DialogScreenTest, AWindowInFrontOfAClosingDialogKeepsWhatItShows) {
    WinRegisterClass(1, "front", frontProc, 0, 0);
    HWND dlg = create(fileDialog());
    Rect box, front;
    run(dlg, {[&] {
                  box = rect(dlg);
                  // Over the dialog's top left corner and beyond it.
                  HWND w = WinCreateWindow(HWND_DESKTOP, "front", "", WS_VISIBLE, SHORT(box.x0 - 4),
                                           SHORT(25 - box.y0 - 6), 12, 6, 0, HWND_TOP, 0, nullptr, nullptr);
                  front = rect(w);
              },
              [&] { frontPaints = 0; }, press(Key::Escape)});
    hd.pump();
    ASSERT_TRUE(front.intersects(box));
    EXPECT_EQ(frontPaints, 0);
    for (int y = front.y0; y < front.y1; ++y)
        EXPECT_EQ(hd.text(front.x0, y, front.width()), std::string(12, 'Z')) << "row " << y;
    WinDestroyWindow(dlg);
}

TEST_F(DialogScreenTest, WhatChangesUnderADialogIsPaintedNotRestored) {
    struct Case {
        const char* name;
        std::function<void(HWND)> change;
    } cases[] = {
        {"invalidated", [](HWND owner) { WinInvalidateRect(owner, nullptr, FALSE); }},
        {"scrolled", [](HWND owner) { WinScrollWindow(owner, 0, 1, nullptr, nullptr, 0, nullptr, SW_INVALIDATERGN); }},
        {"drawn into", [](HWND owner) { WinReleasePS(WinGetPS(owner)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownerPaintBase = 0;
        WinInvalidateRect(owner, nullptr, FALSE);
        hd.pump();
        HWND dlg = create(fileDialog());
        run(dlg, {[&] {
                      ownerPaintBase = 5;
                      c.change(owner);
                  },
                  [&] { ownerPaints = 0; }, press(Key::Escape)});
        WinDestroyWindow(dlg);
        hd.pump();
        EXPECT_GT(ownerPaints, 0);
        // The part under the dialog was painted afresh, not put back as it was.
        Rect client = rect(owner);
        EXPECT_EQ(hd.text(30, client.y0 + 3, 1), std::string(1, char('a' + (5 + client.height() - 4) % 26)));
    }
}

}  // namespace

namespace {

class DialogPixelsTest : public vxtest::DialogFixture {
protected:
    DialogPixelsTest() : DialogFixture(vxtest::HeadlessDesktop::Kind::Raster, {640, 480}) {}
};

TEST_F(DialogPixelsTest, UnitsScaleByTheFontAndKeepClearOfTheBorder) {
    HWND dlg = create(fileDialog());
    // The test font is 7 by 16: a unit is 7/4 pixels across and 2 up; the dialog border is 4.
    Rect box = rect(dlg);
    EXPECT_EQ(box.width(), 236 * 7 / 4);
    EXPECT_EQ(box.height(), 188 * 2);
    EXPECT_EQ(box.y1, 480);  // moved up from 44 pixels below the owner's client
    Rect open = rect(WinWindowFromID(dlg, DID_OK));
    EXPECT_EQ(open, (Rect{box.x0 + 35 * 7 / 4, box.y1 - 23 * 2, box.x0 + 100 * 7 / 4, box.y1 - 11 * 2}));
    // The title starts 2 units (3 pixels) in, which the border covers: it starts after it.
    Rect title = rect(WinWindowFromID(dlg, 262));
    EXPECT_EQ(title.x0, box.x0 + 4);
    EXPECT_EQ(title.x1, box.x0 + 233 * 7 / 4);
    WinDestroyWindow(dlg);
}

}  // namespace
