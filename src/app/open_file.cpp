/* Applies the settings file in szFileName: on success Save is enabled, on failure the user is
   told and the window is untitled again; either way the client is repainted, which shows the
   title and the values in force. Used by the Open command and for a file named at start. */
#include <string.h>

#include "client.h"
#include "open_file.h"
#include "settings.h"
#include "shell.h"
#include "vexolan.h"

VOID OpenChosenFile(HWND hwnd)
{
    CHAR szText[98];

    if (LoadValues()) {
        strcpy(szText, "File - ");
        strcat(szText, szFileName);
        strcat(szText, " not opened");
        WinMessageBox(HWND_DESKTOP, hwnd, szText, "Vexolan-", 0, MB_OK | MB_ICONEXCLAMATION);
        szFileName[0] = 0;
    } else {
        WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(IDM_SAVE, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
    }
    WinInvalidateRect(hwnd, NULL, FALSE);
}
