/* Menu commands and accelerators: the colour choices here, the file commands beside them. */
#include "client.h"
#include "commands.h"
#include "vexolan.h"

// Routes menu commands: the file, About and Exit ids go to their own handlers, the two colour
// ranges to BackColor or ForeColor, and the rest to the default procedure. The menu id itself is
// kept as the current colour, and painting subtracts the range's first id to index its table, so
// ids and tables must stay in step.
static MRESULT BackColor(HWND hwnd, USHORT idNew)
{
    // Uncheck the old item while its id is still known; the next line overwrites it.
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(idBackColor, TRUE), MPFROM2SHORT(MIA_CHECKED, 0));
    idBackColor = idNew;
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(idBackColor, TRUE), MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED));
    WinInvalidateRect(hwnd, NULL, FALSE);
    return 0;
}

static MRESULT ForeColor(HWND hwnd, USHORT idNew)
{
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(idForeColor, TRUE), MPFROM2SHORT(MIA_CHECKED, 0));
    idForeColor = idNew;
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(idForeColor, TRUE), MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED));
    WinInvalidateRect(hwnd, NULL, FALSE);
    return 0;
}

MRESULT ClientCommand(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    USHORT idCommand = SHORT1FROMMP(mp1);

    switch (idCommand) {
    case IDM_NEW:
        return CmdNew(hwnd);
    case IDM_OPEN:
        return CmdOpen(hwnd);
    case IDM_SAVE:
        return CmdSave(hwnd);
    case IDM_SAVEAS:
        return CmdSaveAs(hwnd);
    case IDM_ABOUT:
        return CmdAbout(hwnd);
    case IDM_EXIT:
        return CmdExit(hwnd);
    }
    if (idCommand >= IDM_BG_WHITE && idCommand <= IDM_BG_BLACK)
        return BackColor(hwnd, idCommand);
    if (idCommand >= IDM_FG_WHITE && idCommand <= IDM_FG_BLACK)
        return ForeColor(hwnd, idCommand);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
