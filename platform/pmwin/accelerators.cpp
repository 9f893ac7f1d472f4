// Keys that the window system takes before the focus window sees them.
#include <cctype>

#include "frame.h"

namespace vx {

namespace {

// Decides whether one table entry fits a key. Virtual keys need exactly the entry's modifiers, so
// an entry for Ctrl+F4 ignores Ctrl+Shift+F4. An entry with neither AF_VIRTUALKEY nor AF_CHAR
// matches nothing.
bool matches(const AccelEntry& a, USHORT fs, USHORT ch, USHORT vk) {
    const USHORT mods = fs & (KC_SHIFT | KC_CTRL | KC_ALT);
    USHORT want = 0;
    if (a.fs & AF_SHIFT) want |= KC_SHIFT;
    if (a.fs & AF_CONTROL) want |= KC_CTRL;
    if (a.fs & AF_ALT) want |= KC_ALT;
    if (a.fs & AF_VIRTUALKEY) return (fs & KC_VIRTUALKEY) && vk == a.key && mods == want;
    if (a.fs & AF_CHAR) {
        // Shift is left out of the comparison because the character already reflects it; with
        // letter case ignored too, an entry for Ctrl and 'c' also takes Ctrl+Shift+'C'.
        if (!(fs & KC_CHAR) || (mods & ~KC_SHIFT) != (want & ~KC_SHIFT)) return false;
        return ch == a.key || std::tolower(ch) == std::tolower(a.key);
    }
    return false;
}

}  // namespace

// The first matching entry wins, so the order of the table matters. The result is posted, not
// sent, and is handled when the queue reaches it.
bool frameTranslateAccel(Desktop& d, HWND frame, QMSG& msg) {
    FrameData* fd = frameData(d, frame);
    if (!fd) return false;
    USHORT fs = SHORT1FROMMP(msg.mp1), ch = SHORT1FROMMP(msg.mp2), vk = SHORT2FROMMP(msg.mp2);
    for (const AccelEntry& a : fd->accels) {
        if (!matches(a, fs, ch, vk)) continue;
        USHORT target = (a.fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (a.fs & AF_HELP) ? WM_HELP : WM_COMMAND;
        // System commands act on the frame itself; commands and help go to its client, or to the
        // frame when it has none.
        HWND to = target == WM_SYSCOMMAND ? frame : d.childWithId(frame, FID_CLIENT);
        d.post(to ? to : frame, target, MPFROMSHORT(a.cmd), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
    }
    return false;
}

// Returns true when the key is used up. The order sets priority: system keys come before the
// application's table, so an entry for Alt+F4 is not reached, while the menu keys and F1 come
// after it and can be redefined.
bool Desktop::translateAccelerator(QMSG& msg) {
    USHORT fs = SHORT1FROMMP(msg.mp1), ch = SHORT1FROMMP(msg.mp2), vk = SHORT2FROMMP(msg.mp2);
    // Releases pass through, so a key does not act a second time when it is let go.
    if (fs & KC_KEYUP) return false;
    HWND frame = frameOf(msg.hwnd);
    Window* f = find(frame);
    if (!f || !f->enabled()) return false;
    FrameData* fd = frameData(*this, frame);
    const USHORT mods = fs & (KC_SHIFT | KC_CTRL | KC_ALT);
    // The system's own keys.
    if ((fs & KC_VIRTUALKEY) && mods == KC_ALT && vk >= VK_F4 && vk <= VK_F10 && fd) {
        // VK_F6 lies in the range but has no command; it gives 0 and continues to the table.
        USHORT sc = vk == VK_F4 ? SC_CLOSE : vk == VK_F5 ? SC_RESTORE : vk == VK_F7 ? SC_MOVE
                    : vk == VK_F8 ? SC_SIZE : vk == VK_F9 ? SC_MINIMIZE : vk == VK_F10 ? SC_MAXIMIZE : 0;
        if (sc) {
            post(frame, WM_SYSCOMMAND, MPFROMSHORT(sc), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
            return true;
        }
    }
    if (mods == KC_ALT && (fs & KC_CHAR) && ch == ' ' && fd) {
        post(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_SYSMENU), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
    }
    if (frameTranslateAccel(*this, frame, msg)) return true;
    HWND menu = childWithId(frame, FID_MENU);
    if (menu && (fs & KC_VIRTUALKEY) && mods == 0 && vk == VK_F10) return menuBarKey(*this, menu, 0);
    if (menu && (fs & KC_VIRTUALKEY) && vk == VK_ALT && mods == KC_ALT) return menuBarKey(*this, menu, 0);
    // Unlike the two menu keys above, a letter the menu does not take carries on to the remaining
    // checks.
    if (menu && mods == KC_ALT && (fs & KC_CHAR) && ch > ' ' && menuBarKey(*this, menu, ch)) return true;
    if ((fs & KC_VIRTUALKEY) && vk == VK_F1 && mods == 0 && fd) {
        HWND client = childWithId(frame, FID_CLIENT);
        post(client ? client : frame, WM_HELP, MPFROMSHORT(0), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
    }
    return false;
}

}  // namespace vx
