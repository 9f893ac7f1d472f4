/* The file dialog's procedure: browsing by the lists, picking a file, typing a name. */
#include <string.h>

#include "doscalls.h"
#include "filedlg.h"
#include "shell.h"
#include "vexolan.h"

/* The text acted on, and the path built from it. */
static CHAR szEntry[CCHPATHMAX];
static CHAR szPath[CCHPATHMAX];

static VOID RefillLists(HWND hwnd)
{
    FillDirList(hwnd, szPath);
    FillFileList(hwnd);
}

static MRESULT InitDialog(HWND hwnd)
{
    RefillLists(hwnd);
    WinSendDlgItemMsg(hwnd, IDC_FILENAME, EM_SETTEXTLIMIT, MPFROMSHORT(CCHPATHMAX), 0);
    if (fOpenDialog) {
        WinSetDlgItemText(hwnd, IDC_TITLE, "Open File");
        WinSetDlgItemText(hwnd, DID_OK, "Open");
    } else {
        WinSetDlgItemText(hwnd, IDC_TITLE, "Save File");
        WinSetDlgItemText(hwnd, DID_OK, "Save");
    }
    return 0;
}

/* Puts the text of the list box's selected item into szEntry; FALSE when none is selected. */
static BOOL QuerySelectedText(HWND hwnd, USHORT idList)
{
    SHORT sItem = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, idList, LM_QUERYSELECTION, 0, 0));

    if (sItem == LIT_NONE)
        return FALSE;
    szEntry[0] = '\0';
    WinSendDlgItemMsg(hwnd, idList, LM_QUERYITEMTEXT, MPFROM2SHORT(sItem, CCHPATHMAX), MPFROMP(szEntry));
    return TRUE;
}

static VOID EnterDirEntry(HWND hwnd)
{
    if (szEntry[0] == ' ')
        DosSelectDisk((USHORT)(szEntry[1] - 64));
    else
        DosChDir(szEntry, 0);
    RefillLists(hwnd);
    WinSetDlgItemText(hwnd, IDC_FILENAME, "");
}

/* A picked file is chosen only when it resolves to a path; a name that has become a
   directory since the list was filled is entered instead, and the name that the first click
   put into the entry field goes, as after any other move. */
static VOID PickFile(HWND hwnd)
{
    switch (ResolvePath(szPath, szEntry)) {
    case RESOLVE_FILE:
        fFileChosen = 1;
        strcpy(szFileName, szPath);
        WinDismissDlg(hwnd, TRUE);
        return;
    case RESOLVE_NAVIGATED:
        RefillLists(hwnd);
        WinSetDlgItemText(hwnd, IDC_FILENAME, "");
        return;
    case RESOLVE_REJECTED:
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        break;
    }
    RefillLists(hwnd);
}

static MRESULT Control(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    USHORT idControl = SHORT1FROMMP(mp1);
    USHORT usNotify = SHORT2FROMMP(mp1);

    if (idControl != IDC_DIRLIST && idControl != IDC_FILELIST)
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    /* With nothing selected there is nothing to act on. */
    if (!QuerySelectedText(hwnd, idControl))
        return WinDefDlgProc(hwnd, msg, mp1, mp2);

    if (idControl == IDC_DIRLIST && usNotify == LN_ENTER) {
        EnterDirEntry(hwnd);
        return 0;
    }
    if (idControl == IDC_FILELIST && usNotify == LN_SELECT) {
        WinSetDlgItemText(hwnd, IDC_FILENAME, szEntry);
        return 0;
    }
    if (idControl == IDC_FILELIST && usNotify == LN_ENTER) {
        PickFile(hwnd);
        return 0;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

static MRESULT TypedEntry(HWND hwnd)
{
    WinQueryDlgItemText(hwnd, IDC_FILENAME, CCHPATHMAX, szEntry);
    switch (ResolvePath(szPath, szEntry)) {
    case RESOLVE_REJECTED:
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        RefillLists(hwnd);
        break;
    case RESOLVE_NAVIGATED:
        RefillLists(hwnd);
        WinSetDlgItemText(hwnd, IDC_FILENAME, "");
        break;
    case RESOLVE_FILE:
        /* ResolvePath has left room for the extension. */
        fFileChosen = 1;
        if (strchr(szPath, '.') == NULL) {
            strcat(szPath, ".");
            strcat(szPath, szDefExt);
        }
        strcpy(szFileName, szPath);
        WinDismissDlg(hwnd, TRUE);
        break;
    }
    return 0;
}

MRESULT EXPENTRY FILEDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        return InitDialog(hwnd);
    case WM_CONTROL:
        return Control(hwnd, msg, mp1, mp2);
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
            return TypedEntry(hwnd);
        case DID_CANCEL:
            WinDismissDlg(hwnd, FALSE);
            return 0;
        }
        break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
