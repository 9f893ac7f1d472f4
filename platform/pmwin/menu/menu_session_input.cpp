// Keys and the mouse in menu mode.
#include "menu_items.h"
#include "menu_session.h"

namespace vx {

void MenuSession::key(MPARAM mp1, MPARAM mp2) {
    const USHORT fs = SHORT1FROMMP(mp1), ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    if (fs & KC_KEYUP) return;
    const USHORT mods = fs & (KC_SHIFT | KC_CTRL | KC_ALT);
    const bool virtualKey = (fs & KC_VIRTUALKEY) != 0;
    if (virtualKey && (vk == VK_SHIFT || vk == VK_CTRL)) return;
    // Alt or F10 again leaves the menu; a held Alt repeats and means nothing.
    if (virtualKey && vk == VK_ALT) {
        if (!(fs & KC_PREVDOWN)) done_ = true;
        return;
    }
    if (virtualKey && vk == VK_F10 && mods == 0) {
        done_ = true;
        return;
    }
    if (virtualKey && !(mods & (KC_CTRL | KC_ALT)) && navigate(vk)) {
        navigated_ = true;
        return;
    }
    if ((fs & KC_CHAR) && ch > ' ' && !(mods & KC_CTRL) && mnemonic((unsigned char)ch, (mods & KC_ALT) != 0)) {
        navigated_ = true;
        return;
    }
    // Shortcuts, function keys, and anything typed straight after F10 or Alt (Alt held for
    // Alt+F4, say, or AltGr typing a character) are not the menu's: it closes and they go on
    // as if it had never opened.
    const bool shortcut = (mods & (KC_CTRL | KC_ALT)) || (virtualKey && vk >= VK_F1 && vk <= VK_F12);
    if (shortcut || !navigated_) {
        pending_ = QMSG{};
        pending_.hwnd = oldFocus_;
        pending_.msg = WM_CHAR;
        pending_.mp1 = mp1;
        pending_.mp2 = mp2;
        done_ = true;
    }
}

bool MenuSession::navigate(USHORT vk) {
    const std::size_t top = levels_.size() - 1;
    const int current = levels_[top].highlight;
    const bool inBar = onBar() && top == 0;
    switch (vk) {
        case VK_ESC:
            if (top == 0)
                done_ = true;
            else
                closeAbove(top - 1);
            return true;
        case VK_LEFT:
        case VK_RIGHT: {
            const int step = vk == VK_RIGHT ? 1 : -1;
            // Right opens a cascade, Left closes one; otherwise both go along the bar.
            if (inBar)
                moveOnBar(step);
            else if (step > 0 && current >= 0 && opensSubmenu(itemsOf(top)[std::size_t(current)]))
                openPulldown(top, 1);
            else if (step < 0 && top >= (onBar() ? 2u : 1u))
                closeAbove(top - 1);
            else if (onBar())
                moveOnBar(step);
            return true;
        }
        case VK_UP:
        case VK_DOWN: {
            const int step = vk == VK_DOWN ? 1 : -1;
            if (inBar)
                openPulldown(0, step);
            else
                setHighlight(top, nextChoosable(itemsOf(top), current, step));
            return true;
        }
        case VK_HOME:
        case VK_END:
            if (!inBar) setHighlight(top, nextChoosable(itemsOf(top), -1, vk == VK_HOME ? 1 : -1));
            return true;
        case VK_NEWLINE:
        case VK_ENTER:
            choose(top, current);
            return true;
        default:
            return false;
    }
}

bool MenuSession::mnemonic(unsigned char ch, bool alt) {
    // With Alt the letter names a bar item, as it does outside the menu.
    const std::size_t level = alt && onBar() ? 0 : levels_.size() - 1;
    const int item = itemWithMnemonic(itemsOf(level), ch);
    if (item < 0) return false;
    closeAbove(level);
    choose(level, item);
    return true;
}

MenuSession::Hit MenuSession::hitTest(Point at) const {
    for (std::size_t i = levels_.size(); i-- > 0;) {
        const Window* w = d_.find(levels_[i].window);
        if (!w) continue;
        Rect r = d_.screenRect(*w);
        if (r.contains(at.x, at.y)) return {int(i), itemAt(rectsOf(i), {at.x - r.x0, at.y - r.y0})};
    }
    return {};
}

void MenuSession::mouse(USHORT msg) {
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            press(msg);
            break;
        case WM_BUTTON2DOWN:
        case WM_BUTTON3DOWN:
            if (hitTest(d_.mousePosition()).level < 0) done_ = true;
            break;
        case WM_MOUSEMOVE:
            move();
            break;
        case WM_BUTTON1UP:
            release();
            break;
        default:
            break;
    }
}

void MenuSession::press(USHORT msg) {
    navigated_ = true;
    const Hit hit = hitTest(d_.mousePosition());
    if (hit.level < 0 || (onBar() && hit.level == 0 &&
                          (hit.item < 0 || !canChoose(itemsOf(0)[std::size_t(hit.item)])))) {
        // A click outside closes the menu; a double click still reaches what lies there (the
        // system menu's button closes on one). One on the bar beside its items does nothing
        // else: handed on, the bar would open the menu with it again, and again.
        if (msg == WM_BUTTON1DBLCLK && hit.level < 0) {
            pending_ = QMSG{};
            pending_.msg = msg;
            pending_.mp2 = MPFROM2SHORT(0, 0);
            pendingAtPointer_ = true;
        }
        done_ = true;
        return;
    }
    buttonDown_ = true;
    if (onBar() && hit.level == 0) {
        // A press on the item whose pull-down is open closes the menu.
        if (levels_.size() > 1 && levels_[0].highlight == hit.item) {
            done_ = true;
            return;
        }
        closeAbove(0);
        setHighlight(0, hit.item);
        openPulldown(0, 0);
        return;
    }
    move();
}

void MenuSession::move() {
    const Hit hit = hitTest(d_.mousePosition());
    if (hit.level < 0) return;
    const std::size_t level = std::size_t(hit.level);
    const bool choosable = hit.item >= 0 && canChoose(itemsOf(level)[std::size_t(hit.item)]);
    if (onBar() && level == 0) {
        // Sliding along the bar while a pull-down is open (or the button is down) opens the
        // pull-down of the item under the pointer.
        if ((buttonDown_ || levels_.size() > 1) && choosable && hit.item != levels_[0].highlight) {
            closeAbove(0);
            setHighlight(0, hit.item);
            openPulldown(0, 0);
        }
        return;
    }
    const int item = choosable ? hit.item : -1;
    if (item >= 0 && item == levels_[level].highlight && levels_.size() > level + 1) return;
    closeAbove(level);
    setHighlight(level, item);
    if (item >= 0 && opensSubmenu(itemsOf(level)[std::size_t(item)])) openPulldown(level, 0);
}

void MenuSession::release() {
    buttonDown_ = false;
    const Hit hit = hitTest(d_.mousePosition());
    if (hit.level < 0 || hit.item < 0) return;
    const MenuItem& item = itemsOf(std::size_t(hit.level))[std::size_t(hit.item)];
    // Releasing over a disabled item, a separator or an item that opens a pull-down leaves
    // the menu open.
    if (!canChoose(item) || opensSubmenu(item)) return;
    choose(std::size_t(hit.level), hit.item);
}

}  // namespace vx
