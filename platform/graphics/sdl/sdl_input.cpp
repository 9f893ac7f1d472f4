#include "sdl_input.h"

#include <iterator>

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

namespace vx {

namespace {

std::uint8_t modsOf(Uint16 m) {
    std::uint8_t mods = 0;
    if (m & KMOD_SHIFT) mods |= ModShift;
    if (m & KMOD_CTRL) mods |= ModControl;
    if (m & KMOD_ALT) mods |= ModAlt;
    return mods;
}

// Keys the window system knows by name. Keypad digits are named only with Num Lock off,
// when they act as the cursor keys printed on them.
Key namedKey(SDL_Keycode sym, Uint16 mod) {
    switch (sym) {
    case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT: case SDLK_RALT: case SDLK_MODE: return Key::Alt;
    default: break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key(int(Key::F1) + (sym - SDLK_F1));
    if (mod & KMOD_NUM) return Key::None;
    switch (sym) {
    case SDLK_KP_0: return Key::Insert;
    case SDLK_KP_1: return Key::End;
    case SDLK_KP_2: return Key::Down;
    case SDLK_KP_3: return Key::PageDown;
    case SDLK_KP_4: return Key::Left;
    case SDLK_KP_6: return Key::Right;
    case SDLK_KP_7: return Key::Home;
    case SDLK_KP_8: return Key::Up;
    case SDLK_KP_9: return Key::PageUp;
    case SDLK_KP_PERIOD: return Key::Delete;
    default: return Key::None;
    }
}

// The character printed on the key, unshifted; 0 for keys that type nothing.
char32_t characterOf(SDL_Keycode sym) {
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return U'1' + (sym - SDLK_KP_1);
    switch (sym) {
    case SDLK_KP_0: return U'0';
    case SDLK_KP_PERIOD: return U'.';
    case SDLK_KP_DIVIDE: return U'/';
    case SDLK_KP_MULTIPLY: return U'*';
    case SDLK_KP_MINUS: return U'-';
    case SDLK_KP_PLUS: return U'+';
    default: break;
    }
    if (sym & SDLK_SCANCODE_MASK) return 0;
    if (sym < 0x20 || sym == 0x7F || sym > 0x10FFFF) return 0;
    return char32_t(sym);
}

// One code point from UTF-8, advancing `s`; malformed bytes become U+FFFD one at a time.
char32_t decodeUtf8(const char*& s) {
    auto b = [&](int i) { return static_cast<unsigned char>(s[i]); };
    unsigned c = b(0);
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0) {
        ++s;
        return U'\uFFFD';
    }
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80) {
            ++s;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    s += length;
    return cp;
}

char32_t lowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

bool SdlInput::takePending(InputEvent& out) {
    if (pendingNext_ >= pendingCount_) return false;
    out = {};
    out.type = InputEvent::Type::KeyDown;
    out.key = Key::Character;
    out.ch = pending_[pendingNext_++];
    return true;
}

void SdlInput::keepPending(const char* utf8) {
    pendingCount_ = pendingNext_ = 0;
    while (*utf8 && pendingCount_ < int(std::size(pending_))) pending_[pendingCount_++] = decodeUtf8(utf8);
}

char32_t SdlInput::takeFollowingText() {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) < 1) {
        // The text is made in the same pass over the host's events as the key; a pass
        // may have stopped between them.
        SDL_PumpEvents();
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) < 1) return 0;
    }
    if (next.type != SDL_TEXTINPUT) return 0;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    keepPending(next.text.text);
    return pendingCount_ > 0 ? pending_[pendingNext_++] : 0;
}

bool SdlInput::keyDown(const SDL_KeyboardEvent& k, InputEvent& out) {
    out.type = InputEvent::Type::KeyDown;
    out.mods = modsOf(k.keysym.mod);
    out.repeat = k.repeat != 0;
    if (Key named = namedKey(k.keysym.sym, k.keysym.mod); named != Key::None) {
        out.key = named;
        if (named == Key::Space) {
            out.ch = U' ';
            takeFollowingText();
            pendingCount_ = pendingNext_ = 0;
        }
        return true;
    }
    const char32_t printed = characterOf(k.keysym.sym);
    if (!printed) return false;
    const char32_t typed = takeFollowingText();
    out.key = Key::Character;
    const bool ctrl = k.keysym.mod & KMOD_CTRL;
    const bool leftAlt = k.keysym.mod & KMOD_LALT;
    const bool rightAlt = k.keysym.mod & KMOD_RALT;
    // Ctrl and Alt make a shortcut of the key, whatever the layout would type with them;
    // but a right Alt that typed something else is AltGr typing a character (@ on many layouts).
    const bool altGrTyping = rightAlt && !leftAlt && !ctrl && typed && lowerAscii(typed) != printed;
    if ((ctrl || leftAlt || rightAlt) && !altGrTyping) {
        pendingCount_ = pendingNext_ = 0;
        out.ch = printed;
        return true;
    }
    // No text: a dead key or an input method is composing; what it makes comes as text later.
    if (!typed) return false;
    if (altGrTyping) out.mods &= ~ModAlt;
    out.ch = typed;
    return true;
}

bool SdlInput::keyUp(const SDL_KeyboardEvent& k, InputEvent& out) {
    out.type = InputEvent::Type::KeyUp;
    out.mods = modsOf(k.keysym.mod);
    if (Key named = namedKey(k.keysym.sym, k.keysym.mod); named != Key::None) {
        out.key = named;
        if (named == Key::Space) out.ch = U' ';
        return true;
    }
    out.ch = characterOf(k.keysym.sym);
    out.key = out.ch ? Key::Character : Key::None;
    return out.ch != 0;
}

bool SdlInput::text(const char* utf8, InputEvent& out) {
    keepPending(utf8);
    return takePending(out);
}

bool SdlInput::translate(const SDL_Event& e, const SdlLayout& layout, InputEvent& out) {
    out = {};
    switch (e.type) {
    case SDL_KEYDOWN: return keyDown(e.key, out);
    case SDL_KEYUP: return keyUp(e.key, out);
    // Text no key press claimed: an input method committed it, or a key was composed.
    case SDL_TEXTINPUT: return text(e.text.text, out);
    case SDL_MOUSEMOTION: {
        Point p = layout.toScreen({e.motion.x, e.motion.y});
        if (p == lastMove_) return false;  // moved within one screen pixel of a scaled window
        lastMove_ = p;
        out.type = InputEvent::Type::MouseMove;
        out.pos = p;
        out.mods = modsOf(SDL_GetModState());
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        switch (e.button.button) {
        case SDL_BUTTON_LEFT: out.button = MouseButton::Left; break;
        case SDL_BUTTON_RIGHT: out.button = MouseButton::Right; break;
        case SDL_BUTTON_MIDDLE: out.button = MouseButton::Middle; break;
        default: return false;
        }
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        out.pos = layout.toScreen({e.button.x, e.button.y});
        out.mods = modsOf(SDL_GetModState());
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (steps == 0) return false;
        out.type = InputEvent::Type::Wheel;
        out.wheel = steps;
        out.pos = layout.toScreen({e.wheel.mouseX, e.wheel.mouseY});
        out.mods = modsOf(SDL_GetModState());
        return true;
    }
    case SDL_QUIT:
        out.type = InputEvent::Type::CloseRequest;
        return true;
    default:
        return false;
    }
}

}  // namespace vx
