// Messages and texts of a dialog's items, by their ids.
#include "desktop.h"

namespace {

HWND itemOf(HWND hwndDlg, USHORT idItem) {
    vx::Desktop* d = vx::Desktop::get();
    return d ? d->childWithId(hwndDlg, idItem) : 0;
}

}  // namespace

extern "C" {

MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2) {
    HWND item = itemOf(hwndDlg, idItem);
    return item ? vx::Desktop::get()->send(item, msg, mp1, mp2) : 0;
}

BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText) {
    HWND item = itemOf(hwndDlg, idItem);
    return item ? WinSetWindowText(item, pszText) : FALSE;
}

USHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pchBuffer) {
    HWND item = itemOf(hwndDlg, idItem);
    if (!item) {
        // The buffer still holds a text: an empty one.
        if (pchBuffer && cchBufferMax > 0) *pchBuffer = 0;
        return 0;
    }
    return USHORT(WinQueryWindowText(item, cchBufferMax, pchBuffer));
}

}  // extern "C"
