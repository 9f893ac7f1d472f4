/* The shell's shared data. */
#include "shell.h"

CHAR szFileName[80];
HWND hwndFrame;
HWND hwndClient;
ULONG flFrameFlags = 0xCCFF;
BYTE fFileChosen = 0;
BYTE fOpenDialog = 1;
