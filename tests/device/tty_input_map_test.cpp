/*
 * Runs tables of ncurses input through the two translators, TtyInputMap::translateKey for keys and
 * translateTtyMouse for mouse state bits, and compares the resulting InputEvent as text from
 * test::eventText. A translator that returns false stands as an empty string, and its event is not
 * looked at. The key map can also learn codes at run time, which has to happen before they are
 * translated.
 */
#include <gtest/gtest.h>

#include "event_text.h"
#include "tty_curses.h"
#include "tty_input_map.h"

namespace vx {
namespace {

// A number alone is ambiguous: 259 is KEY_UP as a key code but a letter as a character, so
// isKeyCode decides. The extraMods join those the code itself implies, as when 0x03 with alt gives
// ctrl alt.
struct KeyCase {
    bool isKeyCode;
    int code;
    std::uint8_t extraMods;
    const char* expected;  // "" when the key means nothing
};

TEST(TtyInputMap, TranslatesKeys) {
    TtyInputMap map;
    map.addKeyCode(600, Key::Up, ModControl);  // as ncurses numbers kUP5 at run time
    // A control character becomes its letter with ctrl: 0x01 + 96 = 97, 'a'. Enter, Tab and Escape
    // are exceptions, and 0x03 without alt asks to close. Backspace is 0x7F, so 0x08 stays Ctrl+H.
    // Function keys go in twelves, by modifier: F15 is 12 + 3, shift F3; F25 is 24 + 1, ctrl F1;
    // F48 is 36 + 12, shift ctrl F12.
    const KeyCase cases[] = {
        {false, 'a', 0, "KeyDown Character 97"},
        {false, 0xE9, 0, "KeyDown Character 233"},
        {false, 'x', ModAlt, "KeyDown Character 120 alt"},
        {false, ' ', 0, "KeyDown Space 32"},
        {false, 0x0D, 0, "KeyDown Enter 0"},
        {false, 0x0A, 0, "KeyDown Enter 0"},
        {false, 0x09, 0, "KeyDown Tab 0"},
        {false, 0x7F, 0, "KeyDown Backspace 0"},
        {false, 0x1B, 0, "KeyDown Escape 0"},
        {false, 0x01, 0, "KeyDown Character 97 ctrl"},
        {false, 0x08, 0, "KeyDown Character 104 ctrl"},
        {false, 0x1A, 0, "KeyDown Character 122 ctrl"},
        {false, 0x1D, 0, "KeyDown Character 93 ctrl"},
        {false, 0x03, 0, "CloseRequest"},
        {false, 0x03, ModAlt, "KeyDown Character 99 ctrl alt"},
        {false, 0x85, 0, ""},
        {true, KEY_UP, 0, "KeyDown Up 0"},
        {true, KEY_NPAGE, 0, "KeyDown PageDown 0"},
        {true, KEY_DC, ModAlt, "KeyDown Delete 0 alt"},
        {true, KEY_BACKSPACE, 0, "KeyDown Backspace 0"},
        {true, KEY_BTAB, 0, "KeyDown Tab 0 shift"},
        {true, KEY_SLEFT, 0, "KeyDown Left 0 shift"},
        {true, KEY_F(1), 0, "KeyDown F1 0"},
        {true, KEY_F(12), 0, "KeyDown F12 0"},
        {true, KEY_F(15), 0, "KeyDown F3 0 shift"},
        {true, KEY_F(25), 0, "KeyDown F1 0 ctrl"},
        {true, KEY_F(48), 0, "KeyDown F12 0 shift ctrl"},
        {true, KEY_F(49), 0, "KeyDown F1 0 alt"},
        {true, 600, 0, "KeyDown Up 0 ctrl"},
        {true, KEY_B2, 0, ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isKeyCode ? "key code " : "character ") << c.code);
        InputEvent e;
        bool known = map.translateKey(c.code, c.isKeyCode, c.extraMods, e);
        EXPECT_EQ(known ? test::eventText(e) : "", c.expected);
    }
}

TEST(TtyInputMap, TranslatesMouseReports) {
    struct Case {
        unsigned long state;
        const char* expected;
    };
    // Buttons 4 and 5 are the wheel, giving 1 and -1. Modifier bits are combined with the button's
    // bit, and a state with no bit set is no event.
    const Case cases[] = {
        {BUTTON1_PRESSED, "MouseDown Left 4,2"},
        {BUTTON1_RELEASED, "MouseUp Left 4,2"},
        {BUTTON3_PRESSED | BUTTON_CTRL, "MouseDown Right 4,2 ctrl"},
        {BUTTON2_RELEASED, "MouseUp Middle 4,2"},
        {BUTTON4_PRESSED, "Wheel 1 4,2"},
        {BUTTON5_PRESSED | BUTTON_SHIFT, "Wheel -1 4,2 shift"},
        {REPORT_MOUSE_POSITION, "MouseMove 4,2"},
        {0, ""},
    };
    for (const Case& c : cases) {
        InputEvent e;
        bool known = translateTtyMouse(4, 2, c.state, e);
        EXPECT_EQ(known ? test::eventText(e) : "", c.expected) << std::hex << c.state;
    }
}

}  // namespace
}  // namespace vx
