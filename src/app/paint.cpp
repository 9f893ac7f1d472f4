/* Painting of the table: title, background and the rows that meet the update rectangle. */
#include <string.h>

#include "catalog.h"
#include "client.h"
#include "shell.h"

/* Room for "Vexolan-" and the 73 characters of a file name that the title shows. */
#define TITLE_SIZE 82
/* Room for the text of any 32-bit value: a minus sign, ten digits and the terminator. */
#define VALUE_SIZE 12

// Repaints the client from shared state: the title from the current file name, then the
// background, then the table rows that the update rectangle touches. ClientPaint turns the
// rectangle and the scroll position into a range of rows and draws three columns for each. The
// values are queried from the system during painting, so a repaint is enough to show changed ones.
static VOID SetTitle(VOID)
{
    CHAR szTitle[TITLE_SIZE];
    PCSZ pszBase;
    size_t cchRoom;

    strcpy(szTitle, "Vexolan-");
    if (szFileName[0]) {
        pszBase = strrchr(szFileName, '\\');
        pszBase = pszBase ? pszBase + 1 : szFileName;
        cchRoom = TITLE_SIZE - 1 - strlen(szTitle);
        strncat(szTitle, pszBase, cchRoom);
    } else
        strcat(szTitle, "[untitled]");
    WinSetWindowText(WinWindowFromID(hwndFrame, FID_TITLEBAR), szTitle);
}

// Digits are produced lowest first and copied out backwards: -305 stores 5, 0, 3 and writes
// "-305". The buffer at pszOut needs up to 12 bytes.
VOID FormatValue(LONG lValue, PSZ pszOut)
{
    CHAR achDigits[VALUE_SIZE];
    ULONG ulMag;
    SHORT cDigits = 0;

    /* The magnitude in unsigned arithmetic, so that -2147483648 has one too. */
    ulMag = lValue < 0 ? 0UL - (ULONG)lValue : (ULONG)lValue;
    do {
        achDigits[cDigits++] = (CHAR)('0' + ulMag % 10);
        ulMag /= 10;
    } while (ulMag);
    if (lValue < 0)
        *pszOut++ = '-';
    while (cDigits)
        *pszOut++ = achDigits[--cDigits];
    *pszOut = 0;
}

// Moves the caller's point left by the width of the text, so that the text ends where the point
// stood.
VOID DrawRightAligned(HPS hps, PPOINTL pptl, LONG lLength, PCH pchText)
{
    POINTL aptl[TXTBOX_COUNT];

    GpiQueryTextBox(hps, lLength, pchText, TXTBOX_COUNT, aptl);
    pptl->x -= aptl[TXTBOX_CONCAT].x;
    GpiCharStringAt(hps, pptl, lLength, pchText);
}

MRESULT ClientPaint(HWND hwnd)
{
    HPS hps;
    RECTL rclUpdate, rclWindow;
    POINTL ptl;
    SHORT sPaintBeg, sPaintEnd, i;
    CHAR szValue[VALUE_SIZE];
    const VALUEENTRY *pve;

    SetTitle();

    hps = WinBeginPaint(hwnd, 0, &rclUpdate);
    GpiErase(hps);
    // The RGB colour table serves only the fill; restoring the saved state brings back the earlier
    // table before the text colour is set.
    GpiSavePS(hps);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, NULL);
    WinQueryWindowRect(hwnd, &rclWindow);
    WinFillRect(hps, &rclWindow, alBackColor[idBackColor - 20]);
    GpiRestorePS(hps, -1);
    GpiSetColor(hps, alForeColor[idForeColor - 30]);

    if (cyChar) {
        // Window y grows upwards, so yTop gives the first row. With height 400, rows of 16,
        // position 5, yTop 368 and yBottom 336, rows 7 to 9 are drawn; the end is exclusive.
        sPaintBeg = (SHORT)(sVscrollPos + (SHORT)(cyClient - (SHORT)rclUpdate.yTop) / cyChar);
        if (sPaintBeg < 0)
            sPaintBeg = 0;
        sPaintEnd = (SHORT)(sVscrollPos + (SHORT)(cyClient - (SHORT)rclUpdate.yBottom) / cyChar + 1);
        if (sPaintEnd > VALUE_COUNT)
            sPaintEnd = VALUE_COUNT;
    } else
        sPaintBeg = sPaintEnd = 0;

    for (i = sPaintBeg; i < sPaintEnd; i++) {
        pve = &ValueTable[i];
        ptl.x = (SHORT)(cxCaps - sHscrollPos);
        // The row's lower edge plus the descender gives the baseline.
        ptl.y = (SHORT)(cyClient - (SHORT)(i - sVscrollPos + 1) * cyChar + cyDesc);
        GpiCharStringAt(hps, &ptl, (LONG)strlen(pve->pszName), (PCH)pve->pszName);

        ptl.x += 20 * cxCaps;
        GpiCharStringAt(hps, &ptl, (LONG)strlen(pve->pszDesc), (PCH)pve->pszDesc);

        FormatValue(WinQuerySysValue(HWND_DESKTOP, pve->sIndex), szValue);
        ptl.x += 38 * cxChar + 6 * cxCaps;
        DrawRightAligned(hps, &ptl, (LONG)strlen(szValue), szValue);
    }
    WinEndPaint(hps);
    return 0;
}
