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
    hd.key(Key::Character, vx::ModControl, U'c');
    EXPECT_EQ(vxtest::ownerLog().keys,
              (std::vector<USHORT>{VK_TAB, VK_TAB, VK_ESC, VK_NEWLINE, VK_F3, VK_UP, 'o', 'c'}));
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
}

}  // namespace
