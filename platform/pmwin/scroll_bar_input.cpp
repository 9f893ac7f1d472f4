// How the scroll bar answers the mouse and the keyboard.
#include "scroll_bar.h"

namespace vx {

MRESULT scrollBarInput(Desktop& d, Window& w, ScrollBarData& s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CHAR) return WinDefWindowProc(w.hwnd, msg, mp1, mp2);
    return 0;
}

}  // namespace vx
