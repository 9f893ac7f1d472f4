#pragma once
// Window procedures of the system's own window classes.
#include "pmwin.h"

namespace vx {

MRESULT EXPENTRY desktopWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY frameWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY titleBarWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY minMaxWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY sysMenuButtonWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY scrollBarWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY buttonWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY staticWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY menuWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY entryFieldWindowProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY listBoxWindowProc(HWND, USHORT, MPARAM, MPARAM);

// Names under which the system classes are registered; the WC_ constants map to them.
const char* systemClassName(PCSZ pszClass);

void registerSystemClasses(class Desktop& d);

}  // namespace vx
