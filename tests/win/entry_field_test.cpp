// The entry field: typing and editing, the text limit, scrolling that keeps the cursor in
// sight, the mouse, the text calls, the cursor's blink, and what it leaves to its parent.
#include <string>

#include "control_fixture.h"
#include "controls/entry_field.h"

namespace {

using vx::Key;
using vxtest::Notification;

constexpr USHORT kId = 261;

std::string textOf(HWND h) {
    char buf[200];
    WinQueryWindowText(h, sizeof buf, buf);
    return buf;
}

class EntryFieldTest : public vxtest::ControlTest {
protected:
    HWND field(ULONG style, int cx, PCSZ text = "") {
        HWND h = control(WC_ENTRYFIELD, style, 10, 5, cx, 1, kId, text);
        WinSetFocus(HWND_DESKTOP, h);
        hd.pump();
        return h;
    }
    vx::EntryFieldData& data(HWND h) { return *window(h).controlAs<vx::EntryFieldData>(); }
    // The field's row on the screen, as text ('?' for anything outside ASCII).
    std::string shown(HWND h) {
        vx::Rect r = screenRect(h);
        return hd.text(r.x0, r.y0, r.width());
    }
    // Columns of the field's row whose colours the cursor has inverted.
    std::vector<int> cursorColumns(HWND h) {
        vx::Rect r = screenRect(h);
        std::vector<int> at;
        for (int x = r.x0; x < r.x1; ++x)
            if (hd.cells().at(x, r.y0).bg != 0x0000AA) at.push_back(x - r.x0);
        return at;
    }
    void type(std::u32string_view s) {
        for (char32_t c : s) hd.character(c);
    }
};

TEST_F(EntryFieldTest, TypesCodePage850AndEditsWithTheKeys) {
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 30);
    struct Step {
        const char* what;
        std::u32string typed;
        Key key;
        const char* text;  // code page 850
        int cursor;
    };
    const Step steps[] = {
        {"letters", U"abc", Key::None, "abc", 3},
        {"left", U"", Key::Left, "abc", 2},
        {"insert in the middle", U"X", Key::None, "abXc", 3},
        {"home", U"", Key::Home, "abXc", 0},
        {"left at the start", U"", Key::Left, "abXc", 0},
        {"delete", U"", Key::Delete, "bXc", 0},
        {"backspace at the start", U"", Key::Backspace, "bXc", 0},
        {"end", U"", Key::End, "bXc", 3},
        {"right at the end", U"", Key::Right, "bXc", 3},
        {"delete at the end", U"", Key::Delete, "bXc", 3},
        {"backspace", U"", Key::Backspace, "bX", 2},
        {"accents and space", U"é ü ß", Key::None, "bX\x82 \x81 \xE1", 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        type(s.typed);
        if (s.key != Key::None) hd.key(s.key);
        EXPECT_EQ(textOf(h), s.text);
        EXPECT_EQ(data(h).cursor, s.cursor);
    }
    // One EN_CHANGE for each change of the text, none for the moves.
    EXPECT_EQ(vxtest::ownerLog().codes(EN_CHANGE), 3 + 1 + 1 + 1 + 5);
    EXPECT_EQ(vxtest::ownerLog().notes.back(), (Notification{kId, EN_CHANGE, h}));
    EXPECT_TRUE(vxtest::ownerLog().keys.empty()) << "the field keeps what it uses";
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_QUERYCHANGED, 0, 0)), TRUE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_QUERYCHANGED, 0, 0)), FALSE);
}

// Shift with the moving keys selects; typing, Backspace and Delete replace or take out the
// selection; Shift+Delete, Ctrl+Insert and Shift+Insert cut, copy and paste, and so do Ctrl+X,
// Ctrl+C and Ctrl+V; a paste from the device comes as Shift+Insert.
TEST_F(EntryFieldTest, SelectsWithShiftAndCutsCopiesAndPastes) {
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 30);
    WinSetWindowText(h, "hello world");
    std::string& clipboard = hd.presenter().clipboard;
    clipboard = "unchanged";
    using vx::ModControl;
    using vx::ModShift;
    struct Step {
        const char* what;
        Key key;
        std::uint8_t mods;
        char32_t ch;
        int times;
        const char* text;
        int anchor, cursor;
        const char* clipboard;
    };
    const Step steps[] = {
        {"shift+home", Key::Home, ModShift, 0, 1, "hello world", 11, 0, "unchanged"},
        {"shift+right keeps the anchor", Key::Right, ModShift, 0, 5, "hello world", 11, 5, "unchanged"},
        {"right alone ends the selection", Key::Right, 0, 0, 1, "hello world", 6, 6, "unchanged"},
        {"shift+end", Key::End, ModShift, 0, 1, "hello world", 6, 11, "unchanged"},
        {"typing replaces the selection", Key::Character, 0, U'W', 1, "hello W", 7, 7, "unchanged"},
        {"shift+left", Key::Left, ModShift, 0, 3, "hello W", 7, 4, "unchanged"},
        {"ctrl+insert copies", Key::Insert, ModControl, 0, 1, "hello W", 7, 4, "o W"},
        {"backspace takes the selection", Key::Backspace, 0, 0, 1, "hell", 4, 4, "o W"},
        {"shift+insert pastes", Key::Insert, ModShift, 0, 1, "hello W", 7, 7, "o W"},
        {"home", Key::Home, 0, 0, 1, "hello W", 0, 0, "o W"},
        {"shift+right", Key::Right, ModShift, 0, 2, "hello W", 0, 2, "o W"},
        {"shift+delete cuts", Key::Delete, ModShift, 0, 1, "llo W", 0, 0, "he"},
        {"shift+delete without a selection", Key::Delete, ModShift, 0, 1, "llo W", 0, 0, "he"},
        {"ctrl+v pastes", Key::Character, ModControl, U'v', 1, "hello W", 2, 2, "he"},
        {"shift+end again", Key::End, ModShift, 0, 1, "hello W", 2, 7, "he"},
        {"delete takes the selection", Key::Delete, 0, 0, 1, "he", 2, 2, "he"},
        {"shift+home, then back", Key::Home, ModShift, 0, 1, "he", 2, 0, "he"},
        {"ctrl+c copies", Key::Character, ModControl, U'c', 1, "he", 2, 0, "he"},
        {"ctrl+x cuts", Key::Character, ModControl, U'x', 1, "", 0, 0, "he"},
        {"ctrl+c without a selection copies nothing", Key::Character, ModControl, U'c', 1, "", 0, 0, "he"},
        {"a paste from the device", Key::None, 0, 0, 1, "he", 2, 2, "he"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (int i = 0; i < s.times; ++i) {
            if (s.key == Key::None) {
                vx::InputEvent paste;
                paste.type = vx::InputEvent::Type::Paste;
                hd.input(paste);
            } else {
                hd.key(s.key, s.mods, s.ch);
            }
        }
        EXPECT_EQ(textOf(h), s.text);
        EXPECT_EQ(data(h).anchor, s.anchor);
        EXPECT_EQ(data(h).cursor, s.cursor);
        MRESULT sel = WinSendMsg(h, EM_QUERYSEL, 0, 0);
        EXPECT_EQ(SHORT1FROMMR(sel), std::min(s.anchor, s.cursor));
        EXPECT_EQ(SHORT2FROMMR(sel), std::max(s.anchor, s.cursor));
        EXPECT_EQ(clipboard, s.clipboard);
    }
    EXPECT_EQ(hd.presenter().alarms(), 0);
    EXPECT_TRUE(vxtest::ownerLog().keys.empty()) << "the field keeps what it uses";
}

// What a paste brings is kept as far as code page 850, the first line and the field's limit
// go; anything left out sounds the warning alarm, and nothing of it is stored.
TEST_F(EntryFieldTest, APasteKeepsWhatTheFieldCanHoldAndWarnsOfTheRest) {
    struct Case {
        const char* what;
        std::string clipboard;  // UTF-8
        int limit;
        const char* before;
        bool selectAll;
        std::string text;  // code page 850
        bool warned;
    };
    const Case cases[] = {
        {"a path", "C:\\VX\\A.VXN", 80, "", false, "C:\\VX\\A.VXN", false},
        {"at the cursor", "Y", 80, "ab", false, "abY", false},
        {"a line end that closes the text", "a.vxn\r\n", 80, "", false, "a.vxn", false},
        {"a second line", "first\nsecond", 80, "", false, "first", true},
        {"a tab and a C1 control", "ta\tb\xc2\x85", 80, "", false, "tab", true},
        {"letters of code page 850 and one it lacks", "\xc3\xa9\xe2\x82\xac\xc3\xbc", 80, "", false, "\x82\x81", true},
        {"malformed UTF-8", "a\xff\xc3" "b\xe2\x82", 80, "", false, "ab", true},
        {"beyond the limit", "123456", 5, "ab", false, "ab123", true},
        {"in place of the selection, within the limit", "xyz", 5, "abcde", true, "xyz", false},
        {"more than the clipboard's buffer", std::string(10000, 'x'), 80, "", false, std::string(80, 'x'), true},
        {"nothing", "", 80, "ab", false, "ab", false},
        {"nothing but a line end", "\n", 80, "ab", true, "ab", false},
        {"nothing code page 850 has", "\xe2\x82\xac", 80, "ab", true, "ab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 30);
        WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(c.limit), 0);
        WinSetWindowText(h, c.before);
        if (c.selectAll) WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(0, 100), 0);
        hd.presenter().clipboard = c.clipboard;
        int alarms = hd.presenter().alarms();
        hd.key(Key::Insert, vx::ModShift);
        EXPECT_EQ(textOf(h), c.text);
        EXPECT_EQ(hd.presenter().alarms() - alarms, c.warned ? 1 : 0);
        EXPECT_EQ(data(h).cursor, int(c.text.size())) << "after what came in";
        WinDestroyWindow(h);
    }
    // A field without ES_AUTOSCROLL takes only what shows.
    HWND narrow = field(0, 6);
    hd.presenter().clipboard = "abcdefghij";
    hd.key(Key::Insert, vx::ModShift);
    EXPECT_EQ(textOf(narrow), "abcde");
}

// A copy whose UTF-8 does not fit the clipboard's buffer is refused whole, with the warning.
TEST_F(EntryFieldTest, ACopyTooLongForTheClipboardLeavesItAsItWas) {
    HWND h = field(ES_AUTOSCROLL, 20);
    WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(3000), 0);
    // Box drawing takes three bytes each in UTF-8: 1366 of them are more than 4096.
    WinSetWindowText(h, std::string(1366, '\xC4').c_str());
    hd.presenter().clipboard = "before";
    hd.key(Key::Home, vx::ModShift);
    hd.key(Key::Insert, vx::ModControl);
    EXPECT_EQ(hd.presenter().clipboard, "before");
    EXPECT_EQ(hd.presenter().alarms(), 1);
    hd.key(Key::Right, vx::ModShift);
    hd.key(Key::Insert, vx::ModControl);
    EXPECT_EQ(hd.presenter().clipboard.size(), 1365u * 3) << "one fewer fits";
}

// EM_SETSEL holds both ends to the text; EM_QUERYSEL gives the lower first. The selection is
// drawn only while the field has the focus.
TEST_F(EntryFieldTest, TheSelectionSetAndQueriedAndDrawnWhileFocused) {
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 20, "abcdef");
    auto selected = [&] {
        vx::Rect r = screenRect(h);
        std::string s;
        for (int x = r.x0; x < r.x1; ++x)
            if (hd.cells().at(x, r.y0).bg == 0xAAAAAA) s += char(hd.cells().at(x, r.y0).ch);
        return s;
    };
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(4, 1), 0)), TRUE);
    MRESULT sel = WinSendMsg(h, EM_QUERYSEL, 0, 0);
    EXPECT_EQ(SHORT1FROMMR(sel), 1);
    EXPECT_EQ(SHORT2FROMMR(sel), 4);
    EXPECT_EQ(data(h).cursor, 1) << "the second end is the cursor";
    // With the cursor after it, the whole selection shows (the cursor's cell is inverted).
    WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(1, 4), 0);
    hd.pump();
    EXPECT_EQ(selected(), "bcd");
    WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(-3, 999), 0);
    sel = WinSendMsg(h, EM_QUERYSEL, 0, 0);
    EXPECT_EQ(SHORT1FROMMR(sel), 0);
    EXPECT_EQ(SHORT2FROMMR(sel), 6);
    hd.pump();
    EXPECT_EQ(selected(), "abcdef");
    WinSetFocus(HWND_DESKTOP, owner);
    hd.pump();
    EXPECT_EQ(selected(), "");
    WinSetFocus(HWND_DESKTOP, h);
    hd.pump();
    EXPECT_EQ(selected(), "abcdef");
    // A new text leaves nothing selected.
    WinSetWindowText(h, "xy");
    hd.pump();
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(data(h).anchor, 2);
}

// A drag selects from the press to where the mouse is, scrolling at the field's left end;
// Shift with a click takes the selection's moving end there.
TEST_F(EntryFieldTest, AMouseDragSelectsAndShiftClickExtends) {
    // Ten cells: a margin cell at each end and eight for the text.
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 10, "abcdefghijkl");
    vx::Rect r = screenRect(h);
    using T = vx::InputEvent::Type;
    auto mouse = [&](T type, int column, std::uint8_t mods = 0) {
        vx::InputEvent e = vxtest::mouseEvent(type, {r.x0 + column, r.y0});
        e.button = vx::MouseButton::Left;
        e.mods = mods;
        hd.input(e);
    };
    hd.key(Key::End);
    ASSERT_EQ(data(h).first, 5) << "ghijkl shows";
    mouse(T::MouseDown, 3);  // before i
    mouse(T::MouseMove, 6);  // before l
    EXPECT_EQ(data(h).anchor, 7);
    EXPECT_EQ(data(h).cursor, 10);
    // Past the left end the drag goes on into what is scrolled out.
    mouse(T::MouseMove, 0);
    mouse(T::MouseMove, 0);
    mouse(T::MouseUp, 0);
    EXPECT_EQ(data(h).anchor, 7);
    EXPECT_EQ(data(h).cursor, 3);
    EXPECT_EQ(data(h).first, 3);
    // Once released, the mouse moves nothing.
    mouse(T::MouseMove, 8);
    EXPECT_EQ(data(h).cursor, 3);
    mouse(T::MouseDown, 5, vx::ModShift);  // before h
    mouse(T::MouseUp, 5, vx::ModShift);
    EXPECT_EQ(data(h).anchor, 7);
    EXPECT_EQ(data(h).cursor, 7);
    mouse(T::MouseDown, 2, vx::ModShift);  // before e
    mouse(T::MouseUp, 2, vx::ModShift);
    EXPECT_EQ(data(h).anchor, 7);
    EXPECT_EQ(data(h).cursor, 4);
    hd.character(U'-');
    EXPECT_EQ(textOf(h), "abcd-hijkl");
    EXPECT_EQ(hd.desktop().capture(), 0u);
}

TEST_F(EntryFieldTest, KeysItDoesNotUseGoToTheParent) {
    HWND h = field(ES_AUTOSCROLL, 20);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, WM_QUERYDLGCODE, 0, 0)), DLGC_ENTRYFIELD);
    hd.key(Key::Tab);
    hd.key(Key::Tab, vx::ModShift);
    hd.key(Key::Escape);
    hd.key(Key::Enter);
    hd.key(Key::F3);
    hd.key(Key::Up);
    hd.key(Key::Character, vx::ModAlt, U'o');
    hd.key(Key::Character, vx::ModControl, U'w');
    EXPECT_EQ(vxtest::ownerLog().keys,
              (std::vector<USHORT>{VK_TAB, VK_TAB, VK_ESC, VK_NEWLINE, VK_F3, VK_UP, 'o', 'w'}));
    EXPECT_EQ(textOf(h), "");
}

TEST_F(EntryFieldTest, HoldsNoMoreThanItsTextLimit) {
    HWND h = field(ES_AUTOSCROLL, 20);
    type(std::u32string(40, U'x'));
    EXPECT_EQ(textOf(h).size(), 32u) << "the default limit";

    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(80), 0)), TRUE);
    type(std::u32string(60, U'y'));
    EXPECT_EQ(textOf(h), std::string(32, 'x') + std::string(48, 'y'));

    // A lower limit cuts the text; a negative one is refused.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(5), 0)), TRUE);
    EXPECT_EQ(textOf(h), "xxxxx");
    EXPECT_EQ(data(h).cursor, 5);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(-1), 0)), FALSE);
    WinSetWindowText(h, "abcdefgh");
    EXPECT_EQ(textOf(h), "abcde") << "a text set from outside keeps the limit too";
}

TEST_F(EntryFieldTest, TextSetAndQueriedRoundTrips) {
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 20);
    WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(80), 0);
    std::string long80(80, 'n');
    long80[0] = 'A';
    long80[79] = 'Z';
    vxtest::ownerLog().notes.clear();
    ASSERT_TRUE(WinSetWindowText(h, long80.c_str()));
    EXPECT_EQ(vxtest::ownerLog().notes, (std::vector<Notification>{{kId, EN_CHANGE, h}}));
    EXPECT_EQ(textOf(h), long80);
    EXPECT_EQ(WinQueryWindowTextLength(h), 80);
    // A buffer of 80 takes 79 characters and the terminator.
    char buf[81];
    buf[79] = '#';
    buf[80] = '#';
    EXPECT_EQ(WinQueryWindowText(h, 80, buf), 79);
    EXPECT_EQ(std::string(buf), long80.substr(0, 79));
    EXPECT_EQ(buf[80], '#');
    // The cursor goes to the end of a new text, and typing goes on from there.
    EXPECT_EQ(data(h).cursor, 80);
    WinSetWindowText(h, "new");
    hd.character(U'!');
    EXPECT_EQ(textOf(h), "new!");
}

TEST_F(EntryFieldTest, AutoscrollKeepsTheCursorInSight) {
    // Ten cells: a margin cell at each end and eight for the text.
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 10);
    type(U"abcdefghijklmnopqrst");
    hd.pump();
    EXPECT_EQ(shown(h), "?nopqrst  ") << "the last characters, the cursor after them, an arrow on the left";
    EXPECT_EQ(cursorColumns(h), std::vector<int>{8});
    hd.key(Key::Home);
    EXPECT_EQ(shown(h), " abcdefgh?");
    EXPECT_EQ(cursorColumns(h), std::vector<int>{1});
    for (int i = 0; i < 9; ++i) hd.key(Key::Right);
    EXPECT_EQ(shown(h), "?cdefghij?");
    EXPECT_EQ(cursorColumns(h), std::vector<int>{8});
    // Taking text away at the end brings back what was scrolled out on the left.
    hd.key(Key::End);
    for (int i = 0; i < 15; ++i) hd.key(Key::Backspace);
    EXPECT_EQ(shown(h), " abcde    ");
    EXPECT_EQ(cursorColumns(h), std::vector<int>{6});
}

TEST_F(EntryFieldTest, WithoutAutoscrollTakesOnlyWhatShows) {
    HWND h = field(0, 6);
    type(U"abcdefghij");
    EXPECT_EQ(textOf(h), "abcde") << "five characters and the cursor after them fill six cells";
    EXPECT_EQ(shown(h), "abcde ");
}

TEST_F(EntryFieldTest, AClickTakesTheFocusAndPlacesTheCursor) {
    HWND other = control(WC_ENTRYFIELD, ES_MARGIN | ES_AUTOSCROLL, 10, 8, 20, 1, 7, "hello");
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 20, "hello");
    vx::Rect r = screenRect(other);
    vxtest::ownerLog().notes.clear();
    hd.click(r.x0 + 1 + 2, r.y0);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), other);
    EXPECT_EQ(vxtest::ownerLog().notes,
              (std::vector<Notification>{{kId, EN_KILLFOCUS, h}, {7, EN_SETFOCUS, other}}));
    hd.character(U'X');
    EXPECT_EQ(textOf(other), "heXllo");
    // Past the end of the text, the cursor goes to the end.
    hd.click(r.x0 + 15, r.y0);
    hd.character(U'!');
    EXPECT_EQ(textOf(other), "heXllo!");
    EXPECT_EQ(textOf(h), "hello");
}

TEST_F(EntryFieldTest, TheCursorBlinksAtTheCursorRateWhileTheFieldHasTheFocus) {
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 100));
    HWND h = field(ES_MARGIN | ES_AUTOSCROLL, 10, "ab");
    vx::Desktop& d = hd.desktop();
    ASSERT_EQ(d.cursor().window(), h);
    EXPECT_TRUE(d.cursor().on());
    EXPECT_EQ(cursorColumns(h), std::vector<int>{1}) << "a field made with a text starts at its beginning";
    // The desktop's own loop waits for the blink timer; each change comes half a period on.
    std::vector<ULONG> changes;
    ULONG start = d.now();
    bool on = d.cursor().on();
    QMSG m{};
    while (changes.size() < 3 && d.now() - start < 5000) {
        if (d.nextMessage(m, true, true)) d.send(m.hwnd, m.msg, m.mp1, m.mp2);
        if (d.cursor().on() != on) {
            on = !on;
            changes.push_back(d.now());
            EXPECT_EQ(cursorColumns(h).size(), on ? 1u : 0u);
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_GE(changes[0] - start, 50u);
    EXPECT_GE(changes[1] - changes[0], 50u);
    EXPECT_GE(changes[2] - changes[1], 50u);
    // Losing the focus takes the cursor away.
    WinSetFocus(HWND_DESKTOP, owner);
    hd.pump();
    EXPECT_NE(d.cursor().window(), h);
    EXPECT_TRUE(cursorColumns(h).empty());
    WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 500);
}

// On pixels: the margin's outline, the glyphs from the text area's left, the cursor at the
// insertion point, and a click on either half of a character.
class EntryFieldPixelTest : public vxtest::ControlTest {
protected:
    EntryFieldPixelTest() : ControlTest(vxtest::HeadlessDesktop::Kind::Raster, {320, 200}) {}
};

TEST_F(EntryFieldPixelTest, DrawsTheMarginTextAndCursor) {
    // The test font: 7 pixels a character, its block from 1 to 6, rows 2 to 12 of a 16-pixel row.
    HWND h = control(WC_ENTRYFIELD, ES_MARGIN | ES_AUTOSCROLL, 20, 20, 100, 16, kId, "AB");
    WinSetFocus(HWND_DESKTOP, h);
    hd.pump();
    vx::Rect r = screenRect(h);
    vx::Rect area = vx::entryTextArea(hd.desktop(), window(h));
    auto px = [&](int x, int y) { return hd.raster().pixel(r.x0 + x, r.y0 + y); };
    EXPECT_EQ(px(0, 8), 0x000000u) << "outline";
    EXPECT_EQ(px(50, 0), 0x000000u);
    EXPECT_EQ(px(1, 8), 0xFFFFFFu) << "inside the outline";
    EXPECT_EQ(px(area.x0 + 3, 8), 0x000000u) << "A";
    EXPECT_EQ(px(area.x0 + 7 + 3, 8), 0x000000u) << "B";
    EXPECT_EQ(px(area.x0 + 14 + 3, 8), 0xFFFFFFu) << "nothing after B";
    // The cursor, a pixel wide, inverts the column right after B inside the outline.
    hd.key(vx::Key::End);
    EXPECT_EQ(px(area.x0 + 14, 8), 0x000000u);
    EXPECT_EQ(px(area.x0 + 15, 8), 0xFFFFFFu);

    int y = r.y0 + 8;
    hd.click(r.x0 + area.x0 + 2, y);
    EXPECT_EQ(window(h).controlAs<vx::EntryFieldData>()->cursor, 0) << "left half of A";
    hd.click(r.x0 + area.x0 + 5, y);
    EXPECT_EQ(window(h).controlAs<vx::EntryFieldData>()->cursor, 1) << "right half of A";

    // Selected, B is light on the title's navy from the end of A to its own end.
    WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(1, 2), 0);
    hd.pump();
    EXPECT_EQ(px(area.x0 + 3, 8), 0x000000u) << "A as before";
    EXPECT_EQ(px(area.x0 + 7, 3), 0x000080u) << "the selection's background";
    EXPECT_EQ(px(area.x0 + 7 + 3, 8), 0xFFFFFFu) << "B in light";
    EXPECT_EQ(px(area.x0 + 15, 3), 0xFFFFFFu) << "nothing selected after B";
}

}  // namespace
