/* The commands of the File and Exit menus, and help. */
#include <string.h>

#include "client.h"
#include "commands.h"
#include "filedlg.h"
#include "open_file.h"
#include "settings.h"
#include "shell.h"
#include "vexolan.h"

static PCSZ pszCaption = "Vexolan-";

MRESULT CmdNew(HWND hwnd)
{
    WinMessageBox(HWND_DESKTOP, hwnd, "Bogus \"New\" Dialog", pszCaption, 0, MB_OK | MB_ICONASTERISK);
    return 0;
}

/* The file dialog for Open (fOpenDialog 1) or Save As (0); TRUE when it chose a file, whose
   full path is then in szFileName. */
static BOOL ChooseFile(HWND hwnd, BYTE fOpen)
{
    fFileChosen = 0;
    fOpenDialog = fOpen;
    if (!WinDlgBox(HWND_DESKTOP, hwnd, FILEDLGPROC, 0, IDD_FILE, NULL))
        return FALSE;
    return fFileChosen == 1;
}

static VOID EnableSave(VOID)
{
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(IDM_SAVE, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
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

MRESULT CmdOpen(HWND hwnd)
{
    if (!ChooseFile(hwnd, 1))
        return 0;
    OpenChosenFile(hwnd);
    return 0;
}

/* Applies the settings file in szFileName: on success Save is enabled, on failure the user is
   told and the window is untitled again; either way the client is repainted, which shows the
   title and the values in force. The Open command and a file named at start both end here. */
VOID OpenChosenFile(HWND hwnd)
{
    if (LoadValues()) {
        ShowFileFailure(hwnd, " not opened");
        szFileName[0] = '\0';
    } else
        EnableSave();
    WinInvalidateRect(hwnd, NULL, FALSE);
}

/* A file that could not be written keeps its name, so that Save tries it again. */
MRESULT CmdSaveAs(HWND hwnd)
{
    if (!ChooseFile(hwnd, 0))
        return 0;
    if (SaveValues())
        ShowFileFailure(hwnd, " not saved");
    EnableSave();
    WinInvalidateRect(hwnd, NULL, FALSE);
    return 0;
}

MRESULT CmdAbout(HWND hwnd)
{
    WinDlgBox(HWND_DESKTOP, hwnd, ABOUTDLGPROC, 0, IDD_ABOUT, NULL);
    return 0;
}

/* The About box's texts are all in its template; OK and Esc close it. */
MRESULT EXPENTRY ABOUTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
        case DID_CANCEL:
            WinDismissDlg(hwnd, TRUE);
            return 0;
        }
        break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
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
