#pragma once
// Input as a presenter delivers it: neutral of any window system.
#include <cstdint>

#include "geometry.h"

namespace vx {

enum class Key : std::uint8_t {
    None,
    Character,  // a key that produces `ch`
    Enter, Escape, Tab, Backspace, Space,
    Up, Down, Left, Right, PageUp, PageDown, Home, End, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Shift, Control, Alt,  // a modifier key on its own
};

enum Modifier : std::uint8_t { ModShift = 1, ModControl = 2, ModAlt = 4 };

enum class MouseButton : std::uint8_t { None, Left, Right, Middle };

struct InputEvent {
    enum class Type : std::uint8_t {
        None,
        KeyDown,       // key, ch, mods, repeat
        KeyUp,         // key, ch, mods
        MouseDown,     // button, pos, mods
        MouseUp,       // button, pos, mods
        MouseMove,     // pos, mods
        Wheel,         // pos, wheel (> 0 away from the user), mods
        Resize,        // size: the screen now has this size
        CloseRequest,  // the user or the host asks the session to end
        Hangup,        // no one is left to ask: the session must end now, as a hung-up one does
        Finished,      // the device did what the session was started for: it ends, successfully
        FocusLost,     // the host took the keyboard away
        Paste,         // the user pasted into the session: the clipboard holds what came
    };
    Type type = Type::None;
    Key key = Key::None;
    std::uint8_t mods = 0;
    bool repeat = false;
    MouseButton button = MouseButton::None;
    char32_t ch = 0;  // Unicode code point of the character the key produces, or 0
    Point pos;        // screen position of the mouse
    int wheel = 0;
    Size size;
};

}  // namespace vx
