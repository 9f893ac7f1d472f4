/* State of the application shell that the other parts of the program share. */
#ifndef SHELL_H
#define SHELL_H

#include "pmdef.h"

/* The current settings file; empty means untitled. */
extern CHAR szFileName[80];

/* The main window. */
extern HWND hwndFrame;
extern HWND hwndClient;
extern ULONG flFrameFlags;

/* Flags shared with the file dialog. */
extern BYTE fFileChosen;
extern BYTE fOpenDialog;

#endif
