// WinDefDlgProc: the keyboard interface of a dialog, and the frame's processing for the rest.
#include <algorithm>
#include <climits>

#include "dialog.h"
#include "system_classes.h"

namespace vx {

namespace {

USHORT dialogCode(Desktop& d, HWND item) { return USHORT(d.send(item, WM_QUERYDLGCODE, 0, 0)); }

bool canTakeFocus(const Window& w) { return w.visible() && w.enabled(); }

// The next tab stop after the item that holds the focus, in template order and round again.
void moveTab(Desktop& d, Window& dlg, bool backwards) {
    const std::vector<HWND>& items = dlg.children;
    const long n = long(items.size());
    if (n == 0) return;
    HWND current = dialogItemOf(d, dlg.hwnd, d.focus());
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (items[std::size_t(i)] == current) at = i;
    if (at < 0) at = backwards ? 0 : n - 1;
    for (long step = 1; step <= n; ++step) {
        long i = ((at + (backwards ? -step : step)) % n + n) % n;
        Window* c = d.find(items[std::size_t(i)]);
        if (c && (c->style & WS_TABSTOP) && canTakeFocus(*c)) {
            HWND to = c->hwnd;
            d.setFocus(to);
            // An entry field reached by the keyboard has its text selected, to be typed over.
            if (d.focus() == to && (dialogCode(d, to) & DLGC_ENTRYFIELD))
                d.send(to, EM_SETSEL, MPFROM2SHORT(0, SHRT_MAX), 0);
            return;
        }
    }
}

// The arrow keys go round the buttons of the focused button's group: the items from one with
// WS_GROUP up to the next.
void moveInGroup(Desktop& d, Window& dlg, bool backwards) {
    const std::vector<HWND>& items = dlg.children;
    HWND current = dialogItemOf(d, dlg.hwnd, d.focus());
    auto at = std::find(items.begin(), items.end(), current);
    if (at == items.end() || !(dialogCode(d, current) & DLGC_BUTTON)) return;
    auto first = at;
    while (first != items.begin() && !(d.find(*first)->style & WS_GROUP)) --first;
    auto last = at + 1;
    while (last != items.end() && !(d.find(*last)->style & WS_GROUP)) ++last;
    const long n = long(last - first), from = long(at - first);
    for (long step = 1; step < n; ++step) {
        HWND k = *(first + ((from + (backwards ? -step : step)) % n + n) % n);
        Window* c = d.find(k);
        if (c && canTakeFocus(*c) && (dialogCode(d, k) & DLGC_BUTTON)) {
            d.setFocus(k);
            return;
        }
    }
}

// Enter: the default push button, unless the focus is on another push button, which takes it.
void pressDefault(Desktop& d, Window& dlg) {
    HWND current = dialogItemOf(d, dlg.hwnd, d.focus());
    if (current && (dialogCode(d, current) & DLGC_PUSHBUTTON)) {
        d.send(current, BM_CLICK, 0, 0);
        return;
    }
    for (HWND k : dlg.children)
        if (Window* c = d.find(k); c && canTakeFocus(*c) && (dialogCode(d, k) & DLGC_DEFAULT)) {
            d.send(k, BM_CLICK, 0, 0);
            return;
        }
}

bool dialogKey(Desktop& d, Window& dlg, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
    if ((fs & KC_KEYUP) || !(fs & KC_VIRTUALKEY)) return false;
    switch (vk) {
        case VK_TAB:
            moveTab(d, dlg, (fs & KC_SHIFT) != 0);
            return true;
        case VK_BACKTAB:
            moveTab(d, dlg, true);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            moveInGroup(d, dlg, vk == VK_LEFT || vk == VK_UP);
            return true;
        case VK_ESC:
            d.post(dlg.hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return true;
        case VK_NEWLINE:
        case VK_ENTER:
            pressDefault(d, dlg);
            return true;
        default:
            return false;
    }
}

}  // namespace

}  // namespace vx

extern "C" MRESULT EXPENTRY WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
    vx::Desktop* d = vx::Desktop::get();
    vx::Window* w = d ? d->find(hwndDlg) : nullptr;
    if (!w) return 0;
    switch (msg) {
        case WM_CHAR:
            return vx::dialogKey(*d, *w, mp1, mp2) ? TRUE : FALSE;
        case WM_INITDLG:
            return FALSE;
        case WM_CLOSE:
            // A dialog closes the way its cancel button does; it never ends the program.
            d->post(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return 0;
        case WM_SYSCOMMAND:
            // Without a system menu, a dialog can only be closed; it is neither moved nor sized.
            if (SHORT1FROMMP(mp1) != SC_CLOSE && !d->childWithId(hwndDlg, FID_SYSMENU)) return 0;
            return vx::frameWindowProc(hwndDlg, msg, mp1, mp2);
        case WM_COMMAND:
        case WM_CONTROL:
            // The frame would hand these to a client; a dialog has none.
            return 0;
        default:
            return vx::frameWindowProc(hwndDlg, msg, mp1, mp2);
    }
}
