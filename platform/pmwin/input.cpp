#include <csignal>
#include <cstdlib>

#include "cp850.h"
#include "desktop.h"

namespace vx {

namespace {

USHORT virtualKeyOf(Key k) {
    switch (k) {
        case Key::Enter: return VK_NEWLINE;
        case Key::Escape: return VK_ESC;
        case Key::Tab: return VK_TAB;
        case Key::Backspace: return VK_BACKSPACE;
        case Key::Space: return VK_SPACE;
        case Key::Up: return VK_UP;
        case Key::Down: return VK_DOWN;
        case Key::Left: return VK_LEFT;
        case Key::Right: return VK_RIGHT;
        case Key::PageUp: return VK_PAGEUP;
        case Key::PageDown: return VK_PAGEDOWN;
        case Key::Home: return VK_HOME;
        case Key::End: return VK_END;
        case Key::Insert: return VK_INSERT;
        case Key::Delete: return VK_DELETE;
        case Key::Shift: return VK_SHIFT;
        case Key::Control: return VK_CTRL;
        case Key::Alt: return VK_ALT;
        default: break;
    }
    if (k >= Key::F1 && k <= Key::F12) return USHORT(VK_F1 + (int(k) - int(Key::F1)));
    return 0;
}

USHORT keyFlagsOf(std::uint8_t mods) {
    USHORT fs = 0;
    if (mods & ModShift) fs |= KC_SHIFT;
    if (mods & ModControl) fs |= KC_CTRL;
    if (mods & ModAlt) fs |= KC_ALT;
    return fs;
}

}  // namespace

bool Desktop::setFocus(HWND h) {
    if (h && !find(h)) return false;
    if (h == focus_) return true;
    HWND old = focus_;
    focus_ = h;
    if (old) send(old, WM_SETFOCUS, MPFROMHWND(h), MPFROMSHORT(FALSE));
    if (h && focus_ == h) send(h, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
    return true;
}

void Desktop::activate(HWND frameH) {
    Window* f = find(frameH);
    // A disabled window is one under a modal one: it waits until the modal one is gone.
    if (!f || frameH == HWND_DESKTOP || !f->enabled()) return;
    if (active_ != frameH) {
        HWND old = active_;
        active_ = frameH;
        if (old && find(old)) send(old, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(frameH));
        if (Window* p = find(f->parent); p && !p->children.empty() && p->children.front() != frameH)
            setWindowPos(*f, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
        send(frameH, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(old));
    }
    if (!focus_ || !isDescendant(focus_, frameH)) {
        HWND client = 0;
        for (HWND k : f->children)
            if (Window* c = find(k); c && c->id == FID_CLIENT) client = k;
        setFocus(client ? client : frameH);
    }
}

bool Desktop::setCapture(HWND h) {
    if (h && !find(h)) return false;
    capture_ = h;
    return true;
}

void Desktop::resizeScreen(Size size) {
    if (size.w <= 0 || size.h <= 0 || size == surface().size()) return;
    surface().resize(size);
    sysValues_.screenResized(size.w, size.h);
    // The pointer stays on the screen until the device tells of it again.
    mouse_ = {std::clamp(mouse_.x, 0, size.w - 1), std::clamp(mouse_.y, 0, size.h - 1)};
    Window& desk = desktopWindow();
    desk.cx = size.w;
    desk.cy = size.h;
    invalidateScreen({0, 0, size.w, size.h});
    // The windows are told in a list of their own, as they may go or come in the telling. Its
    // room is kept from one resize to the next; a resize within one finds it taken and makes
    // its own.
    std::vector<HWND> tops = std::move(topWindows_);
    tops.assign(desk.children.begin(), desk.children.end());
    for (HWND k : tops) send(k, WM_SYSVALUECHANGED, MPFROMSHORT(SV_CXSCREEN), 0);
    // A window the screen no longer holds (a message box, a dialog) comes back into view, its
    // top left corner, with the title bar, first where it does not fit whole.
    tops.assign(desk.children.begin(), desk.children.end());
    for (HWND k : tops) {
        Window* w = find(k);
        if (!w || !w->visible()) continue;
        int x = std::max(0, std::min(w->x, size.w - w->cx));
        int y = std::min(w->y, size.h - w->cy);
        if (w->cy <= size.h) y = std::max(y, 0);
        if (x != w->x || y != w->y) setWindowPos(*w, 0, x, y, 0, 0, SWP_MOVE);
    }
    tops.clear();
    topWindows_ = std::move(tops);
}

void Desktop::handleEvent(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp: {
            HWND target = focus_ ? focus_ : active_;
            if (!target) return;
            USHORT fs = keyFlagsOf(e.mods);
            USHORT vk = virtualKeyOf(e.key);
            USHORT ch = 0;
            if (vk) fs |= KC_VIRTUALKEY;
            if (e.key == Key::Character || e.key == Key::Space || e.key == Key::Enter || e.key == Key::Tab ||
                e.key == Key::Backspace || e.key == Key::Escape) {
                char32_t u = e.key == Key::Character ? e.ch
                             : e.key == Key::Space   ? U' '
                             : e.key == Key::Enter   ? U'\r'
                             : e.key == Key::Tab     ? U'\t'
                             : e.key == Key::Backspace ? U'\b'
                                                       : U'\x1b';
                int c = unicodeToCp850(u);
                if (c > 0) {
                    ch = USHORT(c);
                    fs |= KC_CHAR;
                }
            }
            if (e.type == T::KeyUp) fs |= KC_KEYUP;
            if (e.repeat) fs |= KC_PREVDOWN;
            if (!vk && !ch) return;
            post(target, WM_CHAR, MPFROM2SHORT(fs, 1), MPFROM2SHORT(ch, vk));
            return;
        }
        case T::MouseDown:
        case T::MouseUp:
        case T::MouseMove:
        case T::Wheel: {
            mouse_ = e.pos;
            // A window under a modal one holds no capture: the mouse is the modal one's.
            if (Window* cf = find(frameOf(capture_)); capture_ && cf && !cf->enabled()) capture_ = 0;
            HWND target = capture_ ? capture_ : windowFromPoint(e.pos);
            Window* w = find(target);
            if (!w) return;
            Rect sr = screenRect(*w);
            Point local = surfaceToApi(sr, e.pos);
            SHORT x = SHORT(local.x), y = SHORT(local.y);
            USHORT fs = keyFlagsOf(e.mods);
            if (e.type == T::MouseMove) {
                post(target, WM_MOUSEMOVE, MPFROM2SHORT(x, y), MPFROM2SHORT(0, fs));
                return;
            }
            if (e.type == T::Wheel) {
                post(target, WM_MOUSEWHEEL, MPFROM2SHORT(x, y), MPFROM2SHORT(SHORT(e.wheel), fs));
                return;
            }
            int button = e.button == MouseButton::Left ? 1 : e.button == MouseButton::Right ? 2 : 3;
            if (sysValues_.get(SV_SWAPBUTTON) && button != 3) button = 3 - button;
            // Input for a window under a modal one goes nowhere.
            HWND frame = frameOf(target);
            Window* fw = find(frame);
            if (fw && !fw->enabled()) {
                if (e.type == T::MouseDown) alarm(WA_WARNING);
                return;
            }
            if (e.type == T::MouseDown) {
                if (frame && frame != active_) activate(frame);
                ULONG t = now();
                bool dbl = button == lastClickButton_ && t - lastClickTime_ <= ULONG(sysValues_.get(SV_DBLCLKTIME)) &&
                           std::abs(e.pos.x - lastClickPos_.x) <= sysValues_.get(SV_CXDBLCLK) &&
                           std::abs(e.pos.y - lastClickPos_.y) <= sysValues_.get(SV_CYDBLCLK);
                USHORT base = button == 1 ? WM_BUTTON1DOWN : button == 2 ? WM_BUTTON2DOWN : WM_BUTTON3DOWN;
                post(target, dbl ? USHORT(base + 2) : base, MPFROM2SHORT(x, y), MPFROM2SHORT(0, fs));
                lastClickTime_ = dbl ? 0 : t;
                lastClickPos_ = e.pos;
                lastClickButton_ = button;
            } else {
                USHORT up = button == 1 ? WM_BUTTON1UP : button == 2 ? WM_BUTTON2UP : WM_BUTTON3UP;
                post(target, up, MPFROM2SHORT(x, y), MPFROM2SHORT(0, fs));
            }
            return;
        }
        case T::Resize:
            resizeScreen(e.size);
            return;
        case T::CloseRequest:
            // A system shutdown request: every queue is told to quit.
            shutdownPending_ = true;
            post(0, WM_QUIT, 0, 0);
            return;
        case T::Hangup:
            // The status of a process its terminal hung up on.
            endSession(128 + SIGHUP);
            return;
        case T::Finished:
            endSession(0);
            return;
        case T::Paste:
            // What the user pasted into the session is on the clipboard now: the focus takes it
            // as it takes Shift+Insert.
            if (HWND target = focus_ ? focus_ : active_)
                post(target, WM_CHAR, MPFROM2SHORT(KC_VIRTUALKEY | KC_SHIFT, 1), MPFROM2SHORT(0, VK_INSERT));
            return;
        case T::FocusLost:
        case T::None:
            return;
    }
}

}  // namespace vx
