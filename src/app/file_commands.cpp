/* The commands of the File and Exit menus, and help. */
#include <string.h>

#include "client.h"
#include "commands.h"
#include "settings.h"
#include "shell.h"
#include "vexolan.h"

static PCSZ pszCaption = "Vexolan-";

MRESULT CmdNew(HWND hwnd)
{
    WinMessageBox(HWND_DESKTOP, hwnd, "Bogus \"New\" Dialog", pszCaption, 0, MB_OK | MB_ICONASTERISK);
    return 0;
}

/* Open and Save As run the file dialog, which arrives with the dialog templates; until then
   the commands take the default path like any other command without a handler. */
MRESULT CmdOpen(HWND hwnd)
{
    return WinDefWindowProc(hwnd, WM_COMMAND, MPFROMSHORT(IDM_OPEN), 0);
}

MRESULT CmdSaveAs(HWND hwnd)
{
    return WinDefWindowProc(hwnd, WM_COMMAND, MPFROMSHORT(IDM_SAVEAS), 0);
}

MRESULT CmdAbout(HWND hwnd)
{
    return WinDefWindowProc(hwnd, WM_COMMAND, MPFROMSHORT(IDM_ABOUT), 0);
}

/* "File - ", the name and the ending: 7 + 79 + 11 characters and the terminator. */
static VOID ShowFileFailure(HWND hwnd, PCSZ pszEnding)
{
    CHAR szText[98];

    strcpy(szText, "File - ");
    strcat(szText, szFileName);
    strcat(szText, pszEnding);
    WinMessageBox(HWND_DESKTOP, hwnd, szText, pszCaption, 0, MB_OK | MB_ICONEXCLAMATION);
}

MRESULT CmdSave(HWND hwnd)
{
    if (szFileName[0]) {
        /* A save that did not complete is told, as Save As tells it; the old file is intact. */
        if (SaveValues())
            ShowFileFailure(hwnd, " not saved");
        return 0;
    }
    WinMessageBox(HWND_DESKTOP, hwnd, "Needs \"A FileName\" Use Save As.", pszCaption, 0, MB_OK | MB_ICONASTERISK);
    return 0;
}

MRESULT CmdExit(HWND hwnd)
{
    WinSendMsg(hwnd, WM_CLOSE, 0, 0);
    return 0;
}

MRESULT ClientHelp(HWND hwnd)
{
    WinMessageBox(HWND_DESKTOP, hwnd, "Help not yet implemented", pszCaption, 0, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}
