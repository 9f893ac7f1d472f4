#pragma once
// Turns what ncurses reads from a terminal into InputEvents. Terminals report no key
// releases, so every key is a KeyDown.
#include <cstdint>
#include <vector>

#include "input_event.h"

namespace vx {

class TtyInputMap {
public:
    // Key codes that ncurses assigns at run time to terminal-specific sequences, such as
    // Ctrl+Up, which have no fixed KEY_ constant.
    void addKeyCode(int code, Key key, std::uint8_t mods);

    // A character (isKeyCode false) or a KEY_ code from wget_wch; `extraMods` are added,
    // ModAlt when the key followed an Esc. Ctrl+C alone is a CloseRequest. False for what
    // has no meaning here.
    bool translateKey(int code, bool isKeyCode, std::uint8_t extraMods, InputEvent& out) const;

private:
    struct KeyCode {
        int code;
        Key key;
        std::uint8_t mods;
    };
    std::vector<KeyCode> keyCodes_;
};

// A decoded mouse report: cell position and ncurses' button state bits.
bool translateTtyMouse(int x, int y, unsigned long buttonState, InputEvent& out);

// The modifiers that xterm's "1;N" key parameter N stands for (2 Shift, 3 Alt, 5 Ctrl...).
std::uint8_t xtermModifiers(int parameter);

}  // namespace vx
