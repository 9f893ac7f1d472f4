/* Scrolling: rows vertically, pixels horizontally, and the keys that the scroll bars take. */
#include "client.h"

// Turns scroll bar messages into a signed step, limits it to the range set by ClientSize, and then
// moves the position, the window contents and the slider together. Vertical steps count rows,
// horizontal ones pixels. ClientChar hands the arrow and page keys to the scroll bars, which
// report back as they do for the mouse, so keys obey the same limits.
MRESULT ClientVScroll(HWND hwnd, MPARAM mp2)
{
    SHORT sVscrollInc;

    switch (SHORT2FROMMP(mp2)) {
    case SB_LINEUP:
        sVscrollInc = -1;
        break;
    case SB_LINEDOWN:
        sVscrollInc = 1;
        break;
    case SB_PAGEUP:
        /* A font without a row height pages by one row, as a window lower than a row does. */
        sVscrollInc = cyChar ? (SHORT)((SHORT)-cyClient / cyChar) : 0;
        // A window lower than one row divides to 0, which would make paging do nothing.
        if (sVscrollInc > -1)
            sVscrollInc = -1;
        break;
    case SB_PAGEDOWN:
        sVscrollInc = cyChar ? (SHORT)(cyClient / cyChar) : 0;
        if (sVscrollInc < 1)
            sVscrollInc = 1;
        break;
    case SB_SLIDERTRACK:
        // The message carries the wanted position, so the current one is subtracted to get a step.
        sVscrollInc = (SHORT)((SHORT)SHORT1FROMMP(mp2) - sVscrollPos);
        break;
    default:
        sVscrollInc = 0;
        break;
    }

    // At position 20 of 23, a page of 25 down is cut to 3, and a page up to -20.
    if (sVscrollInc > sVscrollMax - sVscrollPos)
        sVscrollInc = (SHORT)(sVscrollMax - sVscrollPos);
    if (sVscrollInc < -sVscrollPos)
        sVscrollInc = (SHORT)-sVscrollPos;

    if (sVscrollInc != 0) {
        sVscrollPos += sVscrollInc;
        // Positive is upwards here, so moving to later rows shifts the contents up.
        WinScrollWindow(hwnd, 0, (SHORT)(sVscrollInc * cyChar), NULL, NULL, 0, NULL, SW_INVALIDATERGN);
        WinSendMsg(hwndVscroll, SBM_SETPOS, MPFROM2SHORT(sVscrollPos, 0), 0);
        // Paints the uncovered rows at once, so the table keeps up while the slider is dragged.
        WinUpdateWindow(hwnd);
    }
    return 0;
}

MRESULT ClientHScroll(HWND hwnd, MPARAM mp2)
{
    SHORT sHscrollInc;

    switch (SHORT2FROMMP(mp2)) {
    case SB_LINELEFT:
        sHscrollInc = (SHORT)-cxCaps;
        break;
    case SB_LINERIGHT:
        sHscrollInc = cxCaps;
        break;
    case SB_PAGELEFT:
        sHscrollInc = (SHORT)(-8 * cxCaps);
        break;
    case SB_PAGERIGHT:
        sHscrollInc = (SHORT)(8 * cxCaps);
        break;
    case SB_SLIDERPOSITION:
        sHscrollInc = (SHORT)((SHORT)SHORT1FROMMP(mp2) - sHscrollPos);
        break;
    default:
        sHscrollInc = 0;
        break;
    }

    if (sHscrollInc > sHscrollMax - sHscrollPos)
        sHscrollInc = (SHORT)(sHscrollMax - sHscrollPos);
    if (sHscrollInc < -sHscrollPos)
        sHscrollInc = (SHORT)-sHscrollPos;

    if (sHscrollInc != 0) {
        sHscrollPos += sHscrollInc;
        // Negated because a larger position shows text further right, which moves the contents
        // left.
        WinScrollWindow(hwnd, (SHORT)-sHscrollInc, 0, NULL, NULL, 0, NULL, SW_INVALIDATERGN);
        WinSendMsg(hwndHscroll, SBM_SETPOS, MPFROM2SHORT(sHscrollPos, 0), 0);
    }
    return 0;
}

MRESULT ClientChar(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2)
{
    switch (SHORT2FROMMP(mp2)) {
    case VK_LEFT:
    case VK_RIGHT:
        return WinSendMsg(hwndHscroll, msg, mp1, mp2);
    case VK_UP:
    case VK_DOWN:
    case VK_PAGEUP:
    case VK_PAGEDOWN:
        return WinSendMsg(hwndVscroll, msg, mp1, mp2);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
