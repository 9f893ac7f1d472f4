// Messages and texts of a dialog's items, by their ids.
#include "desktop.h"

extern "C" {

MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2) {
    HWND item = WinWindowFromID(hwndDlg, idItem);
    return item ? WinSendMsg(item, msg, mp1, mp2) : 0;
}

BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText) {
    HWND item = WinWindowFromID(hwndDlg, idItem);
    return item ? WinSetWindowText(item, pszText) : FALSE;
}

USHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pchBuffer) {
    HWND item = WinWindowFromID(hwndDlg, idItem);
    if (!item) {
        // The buffer still holds a text: an empty one.
        if (pchBuffer && cchBufferMax > 0) *pchBuffer = 0;
        return 0;
    }
    return USHORT(WinQueryWindowText(item, cchBufferMax, pchBuffer));
}

}  // extern "C"
