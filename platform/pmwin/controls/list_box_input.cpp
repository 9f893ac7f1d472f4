// How the list box answers the keys and the mouse: moves of the selection tell the owner
// LN_SELECT, Enter and a double click LN_ENTER.
#include <algorithm>

#include "list_box.h"

namespace vx {

namespace {

// One wheel click scrolls three rows, as the scroll bars do.
constexpr int kWheelRows = 3;

enum class Move { None, Up, Down, PageUp, PageDown, Home, End, Enter, Letter };

Move moveOf(USHORT fs, USHORT ch, USHORT vk) {
    bool ctrl = fs & KC_CTRL, alt = fs & KC_ALT;
    if (ctrl != alt) return Move::None;
    if (fs & KC_VIRTUALKEY) {
        switch (vk) {
            case VK_UP: return Move::Up;
            case VK_DOWN: return Move::Down;
            case VK_PAGEUP: return Move::PageUp;
            case VK_PAGEDOWN: return Move::PageDown;
            case VK_HOME: return Move::Home;
            case VK_END: return Move::End;
            case VK_NEWLINE:
            case VK_ENTER: return Move::Enter;
            case VK_TAB:
            case VK_BACKTAB:
            case VK_ESC:
            case VK_BACKSPACE: return Move::None;
            default: break;
        }
    }
    unsigned char c = static_cast<unsigned char>(ch);
    if ((fs & KC_CHAR) && ch <= 0xFF && c >= 0x20 && c != 0x7F) return Move::Letter;
    return Move::None;
}

// The item a move goes to; LIT_NONE when it goes nowhere.
int targetOf(Desktop& d, const Window& w, const ListBoxData& b, Move m, unsigned char c) {
    int n = b.items.count();
    if (n == 0) return LIT_NONE;
    int page = std::max(1, listBoxLayout(d, w, b).rows);
    int from = b.selected;
    // With nothing selected, the first move selects the item in the first row.
    if (from == LIT_NONE && (m == Move::Up || m == Move::Down || m == Move::PageUp || m == Move::PageDown))
        return std::clamp(b.top, 0, n - 1);
    switch (m) {
        case Move::Up: return std::max(0, from - 1);
        case Move::Down: return std::min(n - 1, from + 1);
        case Move::PageUp: return std::max(0, from - page);
        case Move::PageDown: return std::min(n - 1, from + page);
        case Move::Home: return 0;
        case Move::End: return n - 1;
        case Move::Letter: return b.items.findByFirstCharacter(c, from);
        default: return LIT_NONE;
    }
}

// Selects and tells the owner when the selection moved; brings the item into sight anyway.
void moveTo(Desktop& d, Window& w, ListBoxData& b, int index) {
    if (index == LIT_NONE) return;
    bool moved = index != b.selected;
    selectListItem(d, w, b, index);
    if (moved) notifyListOwner(d, w, LN_SELECT);
}

ListBoxData* stillThere(Desktop& d, HWND hwnd) {
    Window* w = d.find(hwnd);
    return w ? w->controlAs<ListBoxData>() : nullptr;
}

MRESULT press(Desktop& d, Window& w, SHORT x, SHORT y, bool doubleClick) {
    HWND hwnd = w.hwnd;
    if (!w.enabled()) return TRUE;
    if (d.focus() != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    Window* now = d.find(hwnd);
    ListBoxData* nb = stillThere(d, hwnd);
    if (!nb) return TRUE;
    int index = listItemAt(d, *now, *nb, x, now->cy - 1 - y);
    if (index == LIT_NONE) return TRUE;
    nb->tracking = true;
    d.setCapture(hwnd);
    // A click tells the owner even on the selected item; the second press of a double
    // click only when it lands on another.
    bool moved = index != nb->selected;
    selectListItem(d, *now, *nb, index);
    if (moved || !doubleClick) notifyListOwner(d, *now, LN_SELECT);
    if (doubleClick && stillThere(d, hwnd)) notifyListOwner(d, *d.find(hwnd), LN_ENTER);
    return TRUE;
}

MRESULT drag(Desktop& d, Window& w, ListBoxData& b, SHORT y) {
    if (!b.tracking) return WinDefWindowProc(w.hwnd, WM_MOUSEMOVE, 0, 0);
    ListBoxLayout l = listBoxLayout(d, w, b);
    int ty = std::clamp(w.cy - 1 - y, l.items.y0, l.items.y0 + std::max(1, l.rows) * l.rowHeight - 1);
    int index = listItemAt(d, w, b, l.items.x0, ty);
    if (index != LIT_NONE) moveTo(d, w, b, index);
    return TRUE;
}

MRESULT release(Desktop& d, Window& w, ListBoxData& b) {
    if (!b.tracking) return FALSE;
    b.tracking = false;
    if (d.capture() == w.hwnd) d.setCapture(0);
    return TRUE;
}

MRESULT wheel(Desktop& d, Window& w, ListBoxData& b, MPARAM mp1, MPARAM mp2) {
    int clicks = SHORT(SHORT1FROMMP(mp2));
    ListBoxLayout l = listBoxLayout(d, w, b);
    if (clicks == 0 || maxTopIndex(b, l) == 0) return WinDefWindowProc(w.hwnd, WM_MOUSEWHEEL, mp1, mp2);
    // Away from the user is towards the start of the list.
    scrollListTo(d, w, b, b.top - clicks * kWheelRows);
    return TRUE;
}

}  // namespace

MRESULT listBoxKey(Desktop& d, Window& w, ListBoxData& b, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    Move m = moveOf(fs, ch, vk);
    if (m == Move::None) return WinDefWindowProc(w.hwnd, WM_CHAR, mp1, mp2);
    // The release of a key the box uses is the box's too.
    if (fs & KC_KEYUP) return TRUE;
    if (m == Move::Enter) {
        notifyListOwner(d, w, LN_ENTER);
        return TRUE;
    }
    moveTo(d, w, b, targetOf(d, w, b, m, static_cast<unsigned char>(ch)));
    return TRUE;
}

MRESULT listBoxMouse(Desktop& d, Window& w, ListBoxData& b, USHORT msg, MPARAM mp1, MPARAM mp2) {
    SHORT x = SHORT(SHORT1FROMMP(mp1)), y = SHORT(SHORT2FROMMP(mp1));
    switch (msg) {
        case WM_BUTTON1DOWN: return press(d, w, x, y, false);
        case WM_BUTTON1DBLCLK: return press(d, w, x, y, true);
        case WM_MOUSEMOVE: return drag(d, w, b, y);
        case WM_BUTTON1UP: return release(d, w, b);
        case WM_MOUSEWHEEL: return wheel(d, w, b, mp1, mp2);
        default: return WinDefWindowProc(w.hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
