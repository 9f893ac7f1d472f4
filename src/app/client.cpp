/* The client window procedure: every message of the main window starts here. */
#include "client.h"

HWND hwndMenu;
HWND hwndHscroll;
HWND hwndVscroll;

SHORT cxChar, cxCaps, cyChar, cyDesc, cxTextTotal;
SHORT cxClient, cyClient;
SHORT sHscrollPos, sHscrollMax, sVscrollPos, sVscrollMax;

USHORT idBackColor = 23;
USHORT idForeColor = 30;
const LONG alBackColor[5] = {0xF0F0F0L, 0xC0C0C0L, 0x808080L, 0x404040L, 0x000000L};
const LONG alForeColor[5] = {CLR_WHITE, CLR_PALEGRAY, CLR_BLACK, CLR_DARKGRAY, CLR_BLACK};

// A handler's result is returned as it is, so the default procedure sees only messages without a
// case here. A handler that wants default treatment has to call it itself, which takes the msg,
// mp1 and mp2 that ClientCommand and ClientChar are given.
MRESULT EXPENTRY CLIENTWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CREATE:
        return ClientCreate(hwnd);
    case WM_SIZE:
        // WM_SIZE carries the new width and height in mp2.
        return ClientSize(mp2);
    case WM_COMMAND:
        return ClientCommand(hwnd, msg, mp1, mp2);
    case WM_HELP:
        return ClientHelp(hwnd);
    case WM_PAINT:
        return ClientPaint(hwnd);
    case WM_VSCROLL:
        return ClientVScroll(hwnd, mp2);
    case WM_HSCROLL:
        return ClientHScroll(hwnd, mp2);
    case WM_CHAR:
        return ClientChar(hwnd, msg, mp1, mp2);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
