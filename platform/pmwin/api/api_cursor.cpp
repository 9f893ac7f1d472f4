// The C entry points of the text cursor.
#include "desktop.h"

extern "C" {

BOOL WinCreateCursor(HWND hwnd, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs, PRECTL) {
    vx::Desktop* d = vx::Desktop::get();
    if (!d) return FALSE;
    vx::TextCursor& c = d->cursor();
    if (fs & CURSOR_SETPOS) {
        // Moves the cursor of this window; its size stays.
        if (c.window() != hwnd) return FALSE;
        return c.move(*d, x, y) ? TRUE : FALSE;
    }
    return c.create(*d, hwnd, x, y, cx, cy) ? TRUE : FALSE;
}

BOOL WinDestroyCursor(HWND hwnd) {
    vx::Desktop* d = vx::Desktop::get();
    return d && d->cursor().destroy(*d, hwnd) ? TRUE : FALSE;
}

BOOL WinShowCursor(HWND hwnd, BOOL fShow) {
    vx::Desktop* d = vx::Desktop::get();
    return d && d->cursor().show(*d, hwnd, fShow != FALSE) ? TRUE : FALSE;
}

}  // extern "C"
