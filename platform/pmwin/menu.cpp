// A placeholder menu control until the real one lands.
#include "menu.h"

#include "desktop.h"
#include "system_classes.h"

namespace vx {

// The items are not kept, and the window starts with no size.
HWND createMenuBar(Desktop& d, HWND frame, std::vector<MenuItem>) {
    return d.createWindow(frame, "#menu", "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_MENU, nullptr);
}

void trackPopupMenu(Desktop&, HWND, const std::vector<MenuItem>&, Point) {}

// One row high at any width.
int menuBarHeight(Desktop& d, HWND, int) { return int(d.sysValues().get(SV_CYMENU)); }

// False tells the caller that the key was not taken here.
bool menuBarKey(Desktop&, HWND, USHORT) { return false; }

MRESULT EXPENTRY menuWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (w && msg == WM_PAINT) {
        HPS hps = d.beginPaint(*w, nullptr);
        Painter p(*d.ps(hps));
        p.fill(p.bounds(), d.look().dialogColour());
        // The Painter draws through this presentation space, so it is released only after the last
        // fill.
        d.releasePS(hps);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace vx
