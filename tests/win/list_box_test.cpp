// The list box: where inserts go, the queries, the selection by keys and mouse and what the
// owner hears of it, the first-letter jump, its scroll bar and the wheel, and its look.
#include <string>

#include "control_fixture.h"
#include "controls/list_box.h"

namespace {

using vx::Key;
using vxtest::Notification;

// Drives list box windows on a headless desktop with messages, keys, clicks and wheel turns, and
// checks the answers to queries, what the owner's log received, and the cells or pixels drawn. The
// main fixture makes a box, fills it and pumps the queue, so that pending work is done before a
// test looks. The owner's log gathers entries as a test goes on, so tests clear it or count from a
// mark before the step they check. A second fixture repeats the look on a raster desktop, where
// places are pixels instead of cells.
constexpr USHORT kId = 258;

// Keeps the low 16 bits of the answer and makes them signed, so that negative codes such as
// LIT_NONE and LIT_ERROR compare equal to their constants.
SHORT send(HWND h, USHORT msg, MPARAM mp1 = 0, MPARAM mp2 = 0) { return SHORT(SHORT1FROMMR(WinSendMsg(h, msg, mp1, mp2))); }

// The place travels in mp1 as an index or a LIT_ code; the answer is the index the item got, or a
// negative code.
SHORT insert(HWND h, SHORT where, const char* text) { return send(h, LM_INSERTITEM, MPFROMSHORT(where), MPFROMP(text)); }

// Reads the box back through its messages, as an application would. The size given with the index
// limits a text to 99 characters and its zero, so longer items would come back cut.
std::vector<std::string> items(HWND h) {
    std::vector<std::string> all;
    for (SHORT i = 0; i < send(h, LM_QUERYITEMCOUNT); ++i) {
        char buf[100];
        send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buf), MPFROMP(buf));
        all.push_back(buf);
    }
    return all;
}

// Boxes here are measured in cells, and all but one carry kId, which the expected notifications
// name.
class ListBoxTest : public vxtest::ControlTest {
protected:
    // Six rows of twelve cells, on the owner's rows 5 to 10.
    HWND box(std::initializer_list<const char*> texts = {}) {
        // Window coordinates count from the bottom: the box covers 14 to 19 from below, which in
        // an owner of 25 rows are rows 5 to 10 from the top.
        HWND h = control(WC_LISTBOX, 0, 10, 14, 12, 6, kId);
        for (const char* t : texts) insert(h, LIT_END, t);
        hd.pump();
        return h;
    }
    HWND numbered(int n) {
        HWND h = box();
        // Item i reads "item i", so a text seen on the screen tells its index. The temporary
        // string lives until insert returns, which is long enough for a sent message.
        for (int i = 0; i < n; ++i) insert(h, LIT_END, ("item " + std::to_string(i)).c_str());
        hd.pump();
        return h;
    }
    // Dereferences without a check, so h must be a live list box.
    vx::ListBoxData& data(HWND h) { return *window(h).controlAs<vx::ListBoxData>(); }
    bool barShown(HWND h) { return WinIsWindowVisible(data(h).scrollBar) != FALSE; }
    // The screen point of a row of the box.
    vx::Point row(HWND h, int r, int x = 3) { return {screenRect(h).x0 + x, screenRect(h).y0 + r}; }
    // Negative clicks scroll towards the end of the list. The event is aimed at row 2, inside the
    // box.
    void wheel(HWND h, int clicks) { hd.input(vxtest::mouseEvent(vx::InputEvent::Type::Wheel, row(h, 2), clicks)); }
    void doubleClick(vx::Point p) {
        hd.click(p.x, p.y);
        hd.click(p.x, p.y);
    }
    // Returns a copy: a test that wants the log emptied must clear ownerLog().notes itself.
    std::vector<Notification> notes() { return vxtest::ownerLog().notes; }
};

TEST_F(ListBoxTest, InsertsGoWhereTheyAreAsked) {
    // The indexes are those answered at the moment of each insert, so later inserts may have moved
    // the items since; the order is the final one.
    struct Case {
        const char* what;
        std::vector<std::pair<SHORT, const char*>> inserts;
        std::vector<SHORT> indexes;
        std::vector<std::string> order;
    };
    // In the first case ZED is answered 5, and BETA.DIR, coming after it, takes 4 and pushes SUB
    // and ZED down. In the third, BETA goes to 2, ahead of the earlier beta, while the second beta
    // goes to 4, behind the first: texts that differ in case alone still have a fixed order, and
    // identical ones keep the order of arrival.
    const Case cases[] = {
        {"drives at the end, then names sorted behind them",
         {{LIT_END, " A:"}, {LIT_END, " C:"}, {LIT_SORTASCENDING, "SUB"}, {LIT_SORTASCENDING, ".."},
          {LIT_SORTASCENDING, "ALPHA"}, {LIT_SORTASCENDING, "ZED"}, {LIT_SORTASCENDING, "BETA.DIR"}},
         {0, 1, 2, 2, 3, 5, 4},
         {" A:", " C:", "..", "ALPHA", "BETA.DIR", "SUB", "ZED"}},
        {"a drive sorted in still goes before the names",
         {{LIT_SORTASCENDING, "DATA"}, {LIT_SORTASCENDING, " C:"}, {LIT_SORTASCENDING, " A:"}},
         {0, 0, 0},
         {" A:", " C:", "DATA"}},
        {"regardless of case; equal texts in the order they came",
         {{LIT_SORTASCENDING, "beta"}, {LIT_SORTASCENDING, "Alpha"}, {LIT_SORTASCENDING, "b"},
          {LIT_SORTASCENDING, "BETA"}, {LIT_SORTASCENDING, "\x82t\x82"}, {LIT_SORTASCENDING, "beta"}},
         {0, 0, 1, 2, 4, 4},
         {"Alpha", "b", "BETA", "beta", "beta", "\x82t\x82"}},
        {"at an index, and an index past the end appends",
         {{LIT_END, "one"}, {LIT_END, "three"}, {1, "two"}, {0, "zero"}, {99, "four"}},
         {0, 1, 1, 0, 4},
         {"zero", "one", "two", "three", "four"}},
        {"descending", {{LIT_SORTDESCENDING, "B"}, {LIT_SORTDESCENDING, "C"}, {LIT_SORTDESCENDING, "A"}},
         {0, 0, 2}, {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh box for each case, since the indexes count from an empty list.
        HWND h = box();
        std::vector<SHORT> got;
        for (auto [where, text] : c.inserts) got.push_back(insert(h, where, text));
        EXPECT_EQ(got, c.indexes);
        EXPECT_EQ(items(h), c.order);
        WinDestroyWindow(h);
    }
    HWND h = box();
    EXPECT_EQ(send(h, LM_INSERTITEM, MPFROMSHORT(LIT_END), 0), LIT_ERROR) << "no text";
    EXPECT_EQ(send(h, LM_INSERTITEM, MPFROMSHORT(-7), MPFROMP("x")), LIT_ERROR) << "no such place";
}

TEST_F(ListBoxTest, QueriesTheItemsAndTheSelection) {
    HWND h = box({"ABCDEFG", "XY"});
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), LIT_NONE);
    EXPECT_EQ(send(h, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(0)), 7);
    EXPECT_EQ(send(h, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(2)), LIT_ERROR);

    // The text is cut to the buffer and ends with a zero inside it.
    char buf[8];
    std::fill(std::begin(buf), std::end(buf), '#');
    // mp1 holds the index and the buffer's size. With 4 bytes, three characters and the zero fit,
    // and the answer counts the characters without the zero. The fifth byte must still be '#',
    // which shows that nothing is written past the size.
    EXPECT_EQ(send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 4), MPFROMP(buf)), 3);
    EXPECT_EQ(std::string(buf, 5), std::string("ABC\0#", 5));
    EXPECT_EQ(send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 8), MPFROMP(buf)), 7);
    EXPECT_STREQ(buf, "ABCDEFG");
    std::fill(std::begin(buf), std::end(buf), '#');
    EXPECT_EQ(send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(5, 8), MPFROMP(buf)), 0);
    EXPECT_EQ(buf[0], 0) << "no such item: an empty text";
    buf[0] = '#';
    EXPECT_EQ(send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 0), MPFROMP(buf)), 0);
    EXPECT_EQ(buf[0], '#') << "a buffer of no bytes is not touched";

    // The selection, wherever the search starts in a box of single selection.
    EXPECT_EQ(send(h, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE)), TRUE);
    // The whole log is this one entry: selecting by message tells the owner, while the inserts and
    // queries before it told nothing.
    EXPECT_EQ(notes(), (std::vector<Notification>{{kId, LN_SELECT, h}}));
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 0);
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(0)), 0);
    // A refused index leaves the old selection alone: after the insert at 0 below, item 0 is found
    // selected at 1.
    EXPECT_EQ(send(h, LM_SELECTITEM, MPFROMSHORT(9), MPFROMSHORT(TRUE)), FALSE);
    // Inserting before the selection moves it with its item; deleting all clears it.
    insert(h, 0, "first");
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 1);
    EXPECT_EQ(send(h, LM_DELETEALL), TRUE);
    EXPECT_EQ(send(h, LM_QUERYITEMCOUNT), 0);
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), LIT_NONE);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), LIT_NONE);
    insert(h, LIT_END, "again");
    EXPECT_EQ(items(h), std::vector<std::string>{"again"});
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndTellTheOwner) {
    HWND h = numbered(20);
    WinSetFocus(HWND_DESKTOP, h);
    hd.pump();
    vxtest::ownerLog().notes.clear();
    struct Step {
        Key key;
        SHORT selected;
        SHORT top;
        bool told;
    };
    // With six rows showing, PageDown from 1 goes to 7 and scrolls just far enough to make it the
    // last row, 7 - 5 = 2. PageUp from 19 goes to 13, above the top of 14, so 13 becomes the top
    // row. A key that leaves the selection where it was, at either end, tells the owner nothing.
    const Step steps[] = {
        {Key::Down, 0, 0, true},  // nothing selected: the first row
        {Key::Up, 0, 0, false},   {Key::Down, 1, 0, true},      {Key::PageDown, 7, 2, true},
        {Key::End, 19, 14, true}, {Key::Down, 19, 14, false},   {Key::PageUp, 13, 13, true},
        {Key::Up, 12, 12, true},  {Key::Home, 0, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(int(s.key));
        std::size_t before = notes().size();
        hd.key(s.key);
        EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), s.selected);
        EXPECT_EQ(send(h, LM_QUERYTOPINDEX), s.top);
        EXPECT_EQ(notes().size() - before, s.told ? 1u : 0u);
    }
    EXPECT_EQ(notes().back(), (Notification{kId, LN_SELECT, h}));
    // Enter is the box's own; Tab goes on to the owner.
    hd.key(Key::Enter);
    hd.key(Key::Tab);
    // LN_ENTER is still the last entry after Tab, so Tab notified nothing. The key log holds Tab
    // alone, so neither Enter nor the moving keys were passed on.
    EXPECT_EQ(notes().back(), (Notification{kId, LN_ENTER, h}));
    EXPECT_EQ(vxtest::ownerLog().keys, std::vector<USHORT>{VK_TAB});
    EXPECT_EQ(send(h, WM_QUERYDLGCODE), 0);
}

TEST_F(ListBoxTest, AFirstLetterJumpsToTheNextItemThatStartsWithIt) {
    // The search starts behind the selection and goes round. A drive's leading blank is skipped,
    // so 'c' finds " C:" at 1, then CAT, then cow, then 1 again. An 'x' finds nothing and leaves
    // the selection, and a typed blank matches the leading blank itself.
    HWND h = box({" A:", " C:", "..", "CAT", "cow", "DOG"});
    WinSetFocus(HWND_DESKTOP, h);
    const std::pair<char32_t, SHORT> steps[] = {
        {U'c', 1}, {U'c', 3}, {U'C', 4}, {U'c', 1}, {U'x', 1}, {U'd', 5}, {U'.', 2}, {U' ', 0},
    };
    for (auto [ch, expected] : steps) {
        hd.character(ch);
        EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), expected) << char(ch);
    }
    EXPECT_TRUE(vxtest::ownerLog().keys.empty());
}

TEST_F(ListBoxTest, AClickSelectsAndTakesTheFocusADoubleClickEnters) {
    HWND h = box({"one", "two", "three"});
    vxtest::ownerLog().notes.clear();
    hd.click(row(h, 1).x, row(h, 1).y);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), h);
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 1);
    // The order counts: the owner hears of the focus before the selection.
    EXPECT_EQ(notes(), (std::vector<Notification>{{kId, LN_SETFOCUS, h}, {kId, LN_SELECT, h}}));

    // A click far away first, so that the next two make a double click of their own.
    hd.click(70, 20);
    // The click elsewhere may have moved the focus, so it is given back before the log is cleared.
    // Otherwise an LN_SETFOCUS could come before the two entries expected next.
    WinSetFocus(HWND_DESKTOP, h);
    vxtest::ownerLog().notes.clear();
    doubleClick(row(h, 2));
    // Selecting is told once, though the item is clicked twice.
    EXPECT_EQ(notes(), (std::vector<Notification>{{kId, LN_SELECT, h}, {kId, LN_ENTER, h}}));
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 2);

    // Below the last item nothing is selected and nothing entered.
    vxtest::ownerLog().notes.clear();
    hd.desktop().setFocus(0);
    hd.pump();
    // Three items fill rows 0 to 2, so row 4 is inside the box but holds no item.
    doubleClick(row(h, 4));
    EXPECT_EQ(vxtest::ownerLog().codes(LN_ENTER), 0);
    EXPECT_EQ(send(h, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 2);
}

TEST_F(ListBoxTest, HasAScrollBarOnlyWhenItHoldsMoreThanItShows) {
    HWND h = numbered(6);
    EXPECT_FALSE(barShown(h));
    vx::Rect r = screenRect(h);
    insert(h, LIT_END, "seventh");
    hd.pump();
    ASSERT_TRUE(barShown(h));
    EXPECT_EQ(screenRect(data(h).scrollBar), (vx::Rect{r.x1 - 1, r.y0, r.x1, r.y1}));
    // Twelve cells: one kept free for the focus mark, six of text, four blanks, and the arrow,
    // which reads as '?' here.
    EXPECT_EQ(hd.text(r.x0, r.y0, 12), " item 0    ?") << "the bar's arrow in the last column";

    // Its down arrow scrolls a row, its track below the slider a page.
    hd.click(r.x1 - 1, r.y1 - 1);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), 1);
    EXPECT_EQ(hd.text(r.x0, r.y0, 7), " item 1");
    EXPECT_EQ(send(h, LM_SETTOPINDEX, MPFROMSHORT(0)), TRUE);
    // Seven items have the indexes 0 to 6, so 7 is refused and the top stays at 0.
    EXPECT_EQ(send(h, LM_SETTOPINDEX, MPFROMSHORT(7)), FALSE);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), 0);

    // Six items fit again, so the bar goes and the text area takes back its column.
    send(h, LM_DELETEITEM, MPFROMSHORT(0));
    hd.pump();
    EXPECT_FALSE(barShown(h));
    EXPECT_EQ(hd.text(r.x0, r.y0, 12), " item 1     ");
}

TEST_F(ListBoxTest, TheWheelScrollsThreeRowsAClick) {
    HWND h = numbered(30);
    wheel(h, -1);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), 3);
    // Twenty clicks ask for 60 rows from 3, but the top stops at 30 - 6 = 24, where the last item
    // is on the last row. Two clicks back then give 18.
    wheel(h, -20);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), 24) << "no further than the last row";
    wheel(h, 2);
    EXPECT_EQ(send(h, LM_QUERYTOPINDEX), 18);
    EXPECT_EQ(vxtest::ownerLog().wheels, 0);
    // A box with nothing to scroll leaves the wheel to its owner.
    HWND few = control(WC_LISTBOX, 0, 30, 14, 12, 6, 9);
    insert(few, LIT_END, "only");
    wheel(few, -1);
    EXPECT_EQ(vxtest::ownerLog().wheels, 1);
}

TEST_F(ListBoxTest, ShowsTheSelectionAndTheFocusOnCells) {
    HWND h = box({"one", "two", "three"});
    vx::Rect r = screenRect(h);
    send(h, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
    hd.pump();
    // Coordinates are relative to the box; column 0 is the focus mark's and the text starts in
    // column 1.
    auto cell = [&](int x, int y) { return hd.cells().at(r.x0 + x, r.y0 + y); };
    EXPECT_EQ(cell(1, 0).bg, 0x00AAAAu) << "an item";
    EXPECT_EQ(cell(1, 1).bg, 0xC0C0C0u) << "the selection without the focus";
    EXPECT_EQ(cell(1, 4).bg, 0x00AAAAu) << "an empty row";
    EXPECT_EQ(hd.text(r.x0, r.y0 + 1, 4), " two");
    WinSetFocus(HWND_DESKTOP, h);
    hd.pump();
    EXPECT_EQ(cell(1, 1).bg, 0x000080u);
    EXPECT_EQ(cell(1, 1).fg, 0xFFFFFFu);
    EXPECT_EQ(cell(0, 1).ch, U'►') << "the focus mark";
    EXPECT_EQ(cell(0, 0).ch, U' ');
}

class ListBoxPixelTest : public vxtest::ControlTest {
protected:
    ListBoxPixelTest() : ControlTest(vxtest::HeadlessDesktop::Kind::Raster, {320, 240}) {}
};

TEST_F(ListBoxPixelTest, DrawsRowsOfTheFontsHeightInsideItsBorder) {
    // 100 by 90: a pixel of border, five whole rows of 16 and 8 pixels more, no scroll bar
    // for five items.
    HWND h = control(WC_LISTBOX, 0, 20, 20, 100, 90, kId);
    for (const char* t : {"A", "B", "C", "D", "E"}) insert(h, LIT_END, t);
    send(h, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
    WinSetFocus(HWND_DESKTOP, h);
    hd.pump();
    vx::Rect r = screenRect(h);
    auto px = [&](int x, int y) { return hd.raster().pixel(r.x0 + x, r.y0 + y); };
    EXPECT_EQ(px(0, 40), 0x000000u) << "border";
    EXPECT_EQ(px(99, 40), 0x000000u) << "no scroll bar: the border on the right";
    // The border's pixel, the rows above and half a row give a point at mid-height; x = 50 is well
    // clear of the one-letter texts.
    EXPECT_EQ(px(50, 1 + 16 + 8), 0xFFFFFFu) << "row 1";
    EXPECT_EQ(px(50, 1 + 32 + 8), 0x000080u) << "row 2, selected";
    EXPECT_EQ(px(2 + 3, 1 + 32 + 8), 0xFFFFFFu) << "its letter, white on the selection";
    EXPECT_EQ(px(2 + 3, 1 + 8), 0x000000u) << "a letter of row 0";

    // Five whole rows hold five items, so the sixth brings the bar although 8 pixels are left
    // below them.
    insert(h, LIT_END, "F");
    hd.pump();
    int bar = int(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
    EXPECT_EQ(screenRect(window(h).controlAs<vx::ListBoxData>()->scrollBar),
              (vx::Rect{r.x1 - 1 - bar, r.y0 + 1, r.x1 - 1, r.y1 - 1}));
    // Two pixels left of the bar are still in the selection's colour, and the bar's first column
    // is not.
    EXPECT_EQ(px(100 - 1 - bar - 2, 1 + 32 + 8), 0x000080u) << "the selection ends at the bar";
    EXPECT_NE(px(100 - 1 - bar, 1 + 32 + 8), 0x000080u);
    EXPECT_EQ(px(2 + 3, 1 + 80 + 4), 0xFFFFFFu) << "the sixth item shows in no part of a row";
}

}  // namespace
