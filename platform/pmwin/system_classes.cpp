// The system window classes: their registration, their names, and the desktop window.
#include "system_classes.h"

#include <cstdint>

#include "control_paint.h"
#include "desktop.h"

namespace vx {

MRESULT EXPENTRY messageBoxClientProc(HWND, USHORT, MPARAM, MPARAM);

// The desktop window shows its colour behind every frame.
MRESULT EXPENTRY desktopWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    // A handle that no longer names a window has nothing to paint.
    if (!w) return 0;
    if (msg == WM_PAINT) {
        ControlPaint paint(d, *w);
        Painter& p = paint.painter();
        p.fill(p.bounds(), d.look().desktopColour());
        return 0;
    }
    return 0;
}

// The predefined classes are numbers carried in a pointer, so psz is compared as an integer and
// never read through. 0xffff0003 gives "#button"; a value not listed, null included, gives
// nullptr.
const char* systemClassName(PCSZ psz) {
    switch (reinterpret_cast<std::uintptr_t>(psz)) {
        case 0xffff0001UL: return "#frame";
        case 0xffff0003UL: return "#button";
        case 0xffff0004UL: return "#menu";
        case 0xffff0005UL: return "#static";
        case 0xffff0006UL: return "#entryfield";
        case 0xffff0007UL: return "#listbox";
        case 0xffff0008UL: return "#scrollbar";
        case 0xffff0009UL: return "#titlebar";
        default: return nullptr;
    }
}

// Each name that systemClassName() returns is registered here in the same spelling; createWindow()
// returns 0 for a name that findClass() does not know. The names "#minmax", "#sysmenubutton" and
// "#msgbox" have no number there and are reached by name alone.
void registerSystemClasses(Desktop& d) {
    // The last field is the count of zeroed data bytes that createWindow() gives each window of
    // the class, none here.
    d.registerClass({"#frame", frameWindowProc, CS_FRAME, 0});
    d.registerClass({"#titlebar", titleBarWindowProc, 0, 0});
    d.registerClass({"#minmax", minMaxWindowProc, 0, 0});
    d.registerClass({"#sysmenubutton", sysMenuButtonWindowProc, 0, 0});
    d.registerClass({"#scrollbar", scrollBarWindowProc, 0, 0});
    d.registerClass({"#button", buttonWindowProc, 0, 0});
    d.registerClass({"#static", staticWindowProc, 0, 0});
    d.registerClass({"#entryfield", entryFieldWindowProc, 0, 0});
    d.registerClass({"#listbox", listBoxWindowProc, 0, 0});
    d.registerClass({"#menu", menuWindowProc, 0, 0});
    d.registerClass({"#msgbox", messageBoxClientProc, 0, 0});
}

}  // namespace vx
