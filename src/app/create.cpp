/* Creation and sizing of the client window. */
#include "client.h"

// Measures the font and finds the menu and scroll bars at creation, then recomputes both scroll
// ranges at each new size. ClientSize relies on the row height, text width and handles that
// ClientCreate stores. Painting and scrolling share the two positions, which must stay between 0
// and their maximum.
MRESULT ClientCreate(HWND hwnd)
{
    HPS hps;
    FONTMETRICS fm;

    hwndMenu = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_MENU);

    hps = WinGetPS(hwnd);
    GpiQueryFontMetrics(hps, (LONG)sizeof fm, &fm);
    cxChar = (SHORT)fm.lAveCharWidth;
    cxCaps = (SHORT)fm.lEmInc;
    cyChar = (SHORT)fm.lMaxBaselineExt;
    cyDesc = (SHORT)fm.lMaxDescender;
    WinReleasePS(hps);

    // Matches the columns in ClientPaint: margin 1, name 20 and value 6 cxCaps, description 38
    // cxChar, and 1 cxCaps left on the right.
    cxTextTotal = (SHORT)(28 * cxCaps + 38 * cxChar);

    hwndHscroll = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_HORZSCROLL);
    hwndVscroll = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_VERTSCROLL);
    return 0;
}

MRESULT ClientSize(MPARAM mp2)
{
    cxClient = (SHORT)SHORT1FROMMP(mp2);
    cyClient = (SHORT)SHORT2FROMMP(mp2);

    sHscrollMax = (SHORT)(cxTextTotal - cxClient);
    if (sHscrollMax < 0)
        sHscrollMax = 0;
    if (sHscrollPos > sHscrollMax)
        sHscrollPos = sHscrollMax;
    WinSendMsg(hwndHscroll, SBM_SETSCROLLBAR, MPFROM2SHORT(sHscrollPos, 0), MPFROM2SHORT(0, sHscrollMax));
    WinEnableWindow(hwndHscroll, sHscrollMax ? TRUE : FALSE);

    /* A font without a row height would divide by zero: such a window shows no whole row. */
    sVscrollMax = (SHORT)(48 - (cyChar ? (SHORT)(cyClient / cyChar) : 0));
    // At height 400 with rows of 16, 25 fit and 23 remain to scroll.
    if (sVscrollMax < 0)
        sVscrollMax = 0;
    if (sVscrollPos > sVscrollMax)
        sVscrollPos = sVscrollMax;
    WinSendMsg(hwndVscroll, SBM_SETSCROLLBAR, MPFROM2SHORT(sVscrollPos, 0), MPFROM2SHORT(0, sVscrollMax));
    WinEnableWindow(hwndVscroll, sVscrollMax ? TRUE : FALSE);
    return 0;
}
