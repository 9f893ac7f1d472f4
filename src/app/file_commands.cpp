/* The commands of the File and Exit menus, and help. */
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

MRESULT CmdSave(HWND hwnd)
{
    if (szFileName[0]) {
        SaveValues();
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
