/*
 * Maps what was read from a terminal, be it a key code, a character or ncurses' mouse bits, to one
 * InputEvent. translateKey looks key codes up in the built-in table and then among those
 * addKeyCode has stored, and sends characters through translateCharacter. Modifiers the caller
 * passes are merged in last. A false result from translateKey leaves `out` as it was, while
 * translateTtyMouse resets `out` before it decides.
 */
#include "tty_input_map.h"

#include "tty_curses.h"

namespace vx {

namespace {

InputEvent keyDown(Key key, std::uint8_t mods, char32_t ch = 0) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.mods = mods;
    e.ch = ch;
    return e;
}

bool translateKeyCode(int code, InputEvent& out) {
    struct Entry {
        int code;
        Key key;
        std::uint8_t mods;
    };
    static constexpr Entry kFixed[] = {
        {KEY_UP, Key::Up, 0},           {KEY_DOWN, Key::Down, 0},
        {KEY_LEFT, Key::Left, 0},       {KEY_RIGHT, Key::Right, 0},
        {KEY_HOME, Key::Home, 0},       {KEY_END, Key::End, 0},
        {KEY_PPAGE, Key::PageUp, 0},    {KEY_NPAGE, Key::PageDown, 0},
        {KEY_IC, Key::Insert, 0},       {KEY_DC, Key::Delete, 0},
        {KEY_BACKSPACE, Key::Backspace, 0},
        {KEY_ENTER, Key::Enter, 0},     {KEY_BTAB, Key::Tab, ModShift},
        // The keypad's corners, as some terminals report them in application mode.
        {KEY_A1, Key::Home, 0},         {KEY_A3, Key::PageUp, 0},
        {KEY_C1, Key::End, 0},          {KEY_C3, Key::PageDown, 0},
        {KEY_SR, Key::Up, ModShift},    {KEY_SF, Key::Down, ModShift},
        {KEY_SLEFT, Key::Left, ModShift}, {KEY_SRIGHT, Key::Right, ModShift},
        {KEY_SHOME, Key::Home, ModShift}, {KEY_SEND, Key::End, ModShift},
        {KEY_SPREVIOUS, Key::PageUp, ModShift}, {KEY_SNEXT, Key::PageDown, ModShift},
        {KEY_SIC, Key::Insert, ModShift}, {KEY_SDC, Key::Delete, ModShift},
    };
    for (const Entry& e : kFixed)
        if (e.code == code) {
            out = keyDown(e.key, e.mods);
            return true;
        }
    // xterm numbers modified function keys on: F13-F24 are Shift+F1-F12, then Ctrl,
    // Ctrl+Shift, Alt, Alt+Shift.
    static constexpr std::uint8_t kFunctionMods[] = {
        0, ModShift, ModControl, ModControl | ModShift, ModAlt, ModAlt | ModShift,
    };
    if (code >= KEY_F(1) && code < KEY_F(1) + 12 * 6) {
        int n = code - KEY_F(1);
        // Twelve keys per modifier set, which needs Key::F1 to Key::F12 to be consecutive:
        // KEY_F(15) has n = 14, so 14 % 12 = 2 is F3 and 14 / 12 = 1 is Shift.
        out = keyDown(Key(int(Key::F1) + n % 12), kFunctionMods[n / 12]);
        return true;
    }
    return false;
}

bool translateCharacter(char32_t c, InputEvent& out) {
    // Tab, LF and CR lie within 0x01 to 0x1A, so they must be picked out here or they would come
    // out as Ctrl+I, Ctrl+J and Ctrl+M.
    switch (c) {
        case 0x09: out = keyDown(Key::Tab, 0); return true;
        case 0x0A:  // some terminals and pasted text end lines with LF
        case 0x0D: out = keyDown(Key::Enter, 0); return true;
        case 0x1B: out = keyDown(Key::Escape, 0); return true;
        case 0x7F: out = keyDown(Key::Backspace, 0); return true;
        case 0x20: out = keyDown(Key::Space, 0, U' '); return true;
        case 0x00: out = keyDown(Key::Space, ModControl, U' '); return true;
        default: break;
    }
    if (c >= 0x01 && c <= 0x1A) {
        // 0x08 is not among the cases above, so it arrives here as Ctrl+H: 'a' + 7.
        out = keyDown(Key::Character, ModControl, U'a' + (c - 1));
        return true;
    }
    if (c >= 0x1C && c <= 0x1F) {  // Ctrl+\ ] ^ _
        out = keyDown(Key::Character, ModControl, U"\\]^_"[c - 0x1C]);
        return true;
    }
    // The C1 controls and values beyond Unicode's last code point have no key.
    if (c < 0x20 || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF) return false;
    out = keyDown(Key::Character, 0, c);
    return true;
}

}  // namespace

std::uint8_t xtermModifiers(int parameter) {
    // The parameter is one more than a bit mask: 6 gives 5, binary 101, which is Shift and Ctrl. 1
    // or less gives no modifiers, and bits above the third are ignored.
    int bits = parameter - 1;
    if (bits < 0) return 0;
    std::uint8_t mods = 0;
    if (bits & 1) mods |= ModShift;
    if (bits & 2) mods |= ModAlt;
    if (bits & 4) mods |= ModControl;
    return mods;
}

// Repeats are not checked for: translateKey takes the first entry with the code, and looks here
// only for codes that translateKeyCode does not know.
void TtyInputMap::addKeyCode(int code, Key key, std::uint8_t mods) { keyCodes_.push_back({code, key, mods}); }

bool TtyInputMap::translateKey(int code, bool isKeyCode, std::uint8_t extraMods, InputEvent& out) const {
    bool known = false;
    if (isKeyCode) {
        known = translateKeyCode(code, out);
        if (!known)
            for (const KeyCode& k : keyCodes_)
                if (k.code == code) {
                    out = keyDown(k.key, k.mods);
                    known = true;
                    break;
                }
    } else if (code == 0x03 && extraMods == 0) {
        // Ctrl+C in a terminal asks the whole session to end, as SIGINT would.
        out = InputEvent{};
        // With an extra modifier 0x03 does not get here but becomes a key, so Esc and then Ctrl+C
        // is Ctrl+Alt+C.
        out.type = InputEvent::Type::CloseRequest;
        return true;
    } else {
        known = code >= 0 && translateCharacter(char32_t(code), out);
    }
    if (known) out.mods |= extraMods;
    return known;
}

bool translateTtyMouse(int x, int y, unsigned long state, InputEvent& out) {
    using T = InputEvent::Type;
    out = InputEvent{};
    out.pos = {x, y};
    if (state & BUTTON_SHIFT) out.mods |= ModShift;
    if (state & BUTTON_CTRL) out.mods |= ModControl;
    if (state & BUTTON_ALT) out.mods |= ModAlt;
    // ncurses numbers buttons as xterm does: 2 is the middle one, 3 the right one.
    struct Button {
        unsigned long pressed, released;
        MouseButton button;
    };
    static constexpr Button kButtons[] = {
        {BUTTON1_PRESSED, BUTTON1_RELEASED, MouseButton::Left},
        {BUTTON2_PRESSED, BUTTON2_RELEASED, MouseButton::Middle},
        {BUTTON3_PRESSED, BUTTON3_RELEASED, MouseButton::Right},
    };
    // One report gives one event, the first match: left before middle before right, a press before
    // its release, and buttons before wheel and motion, so a press that also carries the position
    // bit stays a MouseDown.
    for (const Button& b : kButtons) {
        if (state & b.pressed) {
            out.type = T::MouseDown;
            out.button = b.button;
            return true;
        }
        if (state & b.released) {
            out.type = T::MouseUp;
            out.button = b.button;
            return true;
        }
    }
    // Buttons 4 and 5 are the wheel turned up and down, one step per press; a report with only the
    // release of button 4 returns false.
    if (state & BUTTON4_PRESSED) {
        out.type = T::Wheel;
        out.wheel = 1;
        return true;
    }
    if (state & BUTTON5_PRESSED) {
        out.type = T::Wheel;
        out.wheel = -1;
        return true;
    }
    if (state & REPORT_MOUSE_POSITION) {
        out.type = T::MouseMove;
        return true;
    }
    return false;
}

}  // namespace vx
