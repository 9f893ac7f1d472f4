/* The client window: its procedure and the state that its handlers share. */
#ifndef CLIENT_H
#define CLIENT_H

#include "pmwin.h"
#include "pmgpi.h"

MRESULT EXPENTRY CLIENTWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

/* Handlers, one file each. */
MRESULT ClientCreate(HWND hwnd);
MRESULT ClientSize(MPARAM mp2);
MRESULT ClientPaint(HWND hwnd);
MRESULT ClientVScroll(HWND hwnd, MPARAM mp2);
MRESULT ClientHScroll(HWND hwnd, MPARAM mp2);
MRESULT ClientChar(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT ClientCommand(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT ClientHelp(HWND hwnd);
VOID DrawRightAligned(HPS hps, PPOINTL pptl, LONG lLength, PCH pchText);
VOID FormatValue(LONG lValue, PSZ pszOut);

/* Frame controls found at creation. */
extern HWND hwndMenu;
extern HWND hwndHscroll;
extern HWND hwndVscroll;

/* Font metrics and table width. */
extern SHORT cxChar, cxCaps, cyChar, cyDesc, cxTextTotal;

/* Size and scroll state. */
extern SHORT cxClient, cyClient;
extern SHORT sHscrollPos, sHscrollMax, sVscrollPos, sVscrollMax;

/* Colour choices. */
extern USHORT idBackColor, idForeColor;
extern const LONG alBackColor[5];
extern const LONG alForeColor[5];

#endif
