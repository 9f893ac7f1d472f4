// Shows the program's two dialog templates over a plain window, to look at them on a real
// device: About first, then the file dialog with a few made-up entries. Enter, Esc or a
// button closes each; the demo then ends.
#include "pmgpi.h"
#include "pmwin.h"

namespace {

MRESULT EXPENTRY clientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) {
        RECTL r;
        HPS hps = WinBeginPaint(hwnd, 0, &r);
        WinQueryWindowRect(hwnd, &r);
        WinFillRect(hps, &r, CLR_DARKGRAY);
        WinEndPaint(hps);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY demoDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            if (WinWindowFromID(hwnd, 258)) {
                static const char* const dirs[] = {" A:", " C:", "..", "DATA", "SUB"};
                static const char* const files[] = {"ONE.VXN", "TWO.VXN", "VGA.VXN"};
                for (const char* s : dirs) WinSendDlgItemMsg(hwnd, 258, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s));
                for (const char* s : files) WinSendDlgItemMsg(hwnd, 259, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s));
                WinSetDlgItemText(hwnd, 260, "C:\\DATA");
                WinSetDlgItemText(hwnd, 262, "Open File");
            }
            return 0;
        case WM_COMMAND:
            WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

int main() {
    HAB hab = WinInitialize(0);
    if (!hab) return 1;
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "demo", clientProc, CS_SIZEREDRAW, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION | FCF_VERTSCROLL |
                  FCF_HORZSCROLL;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "demo", "Dialog demo", 0, 0, 1, &client);
    WinDlgBox(HWND_DESKTOP, client, demoDlgProc, 0, 256, nullptr);
    WinDlgBox(HWND_DESKTOP, client, demoDlgProc, 0, 257, nullptr);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}
