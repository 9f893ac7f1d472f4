/*
 * Turns an input event into one line of text, chosen by the event's type. Key, button, move and
 * wheel events end in the modifiers held; a resize gives its size, and the remaining types are
 * just their name.
 */
#include "event_text.h"

#include <cstdio>

namespace vx::test {

namespace {

// The key's value is the index, so the names must stay in the order of Key, and a key added there
// needs its name here.
const char* keyName(Key k) {
    static const char* const kNames[] = {
        "None", "Character", "Enter", "Escape", "Tab", "Backspace", "Space", "Up", "Down", "Left", "Right",
        "PageUp", "PageDown", "Home", "End", "Insert", "Delete", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
        "F8", "F9", "F10", "F11", "F12", "Shift", "Control", "Alt",
    };
    return kNames[int(k)];
}

const char* buttonName(MouseButton b) {
    static const char* const kNames[] = {"None", "Left", "Right", "Middle"};
    return kNames[int(b)];
}

// Each name brings its own leading space, so the result can be appended as it is, and no modifiers
// add nothing.
std::string modsText(std::uint8_t mods) {
    std::string s;
    if (mods & ModShift) s += " shift";
    if (mods & ModControl) s += " ctrl";
    if (mods & ModAlt) s += " alt";
    return s;
}

}  // namespace

std::string eventText(const InputEvent& e) {
    using T = InputEvent::Type;
    char buffer[96];
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp:
            // The character is printed as its number, so A with shift reads "KeyDown Character 65
            // shift" and control characters stay visible.
            std::snprintf(buffer, sizeof buffer, "%s %s %u", e.type == T::KeyDown ? "KeyDown" : "KeyUp",
                          keyName(e.key), unsigned(e.ch));
            return buffer + modsText(e.mods);
        case T::MouseDown:
        case T::MouseUp:
            std::snprintf(buffer, sizeof buffer, "%s %s %d,%d", e.type == T::MouseDown ? "MouseDown" : "MouseUp",
                          buttonName(e.button), e.pos.x, e.pos.y);
            return buffer + modsText(e.mods);
        case T::MouseMove:
            std::snprintf(buffer, sizeof buffer, "MouseMove %d,%d", e.pos.x, e.pos.y);
            return buffer + modsText(e.mods);
        case T::Wheel:
            std::snprintf(buffer, sizeof buffer, "Wheel %d %d,%d", e.wheel, e.pos.x, e.pos.y);
            return buffer + modsText(e.mods);
        case T::Resize: std::snprintf(buffer, sizeof buffer, "Resize %dx%d", e.size.w, e.size.h); return buffer;
        case T::CloseRequest: return "CloseRequest";
        case T::Hangup: return "Hangup";
        case T::Finished: return "Finished";
        case T::FocusLost: return "FocusLost";
        case T::Paste: return "Paste";
        case T::None: break;
    }
    return "None";
}

}  // namespace vx::test
