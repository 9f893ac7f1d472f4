/* The file dialog: its procedure, the routines that fill its lists, and the routine that
   turns what the user typed or picked into a drive, a directory or a file. */
#ifndef FILEDLG_H
#define FILEDLG_H

#include "pmwin.h"

/* Results of ResolvePath. */
#define RESOLVE_REJECTED 0
#define RESOLVE_NAVIGATED 1
#define RESOLVE_FILE 2

/* Path buffers hold 79 characters and the terminator. */
#define CCHPATHMAX 80

/* The settings files' extension, added to a chosen path that holds no dot. */
extern const CHAR szDefExt[];

SHORT ResolvePath(PSZ pszPath, PSZ pszEntry);

MRESULT EXPENTRY FILEDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
VOID FillDirList(HWND hwnd, PSZ pszPath);
VOID FillFileList(HWND hwnd);

#endif
