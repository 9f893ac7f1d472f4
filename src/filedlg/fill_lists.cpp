/* Filling the file dialog's lists from the current drive and directory. */
#include <string.h>

#include "doscalls.h"
#include "filedlg.h"
#include "vexolan.h"

/* Directories, and the files a directory search brings along, which are not listed. */
#define ATTR_DIRSEARCH (FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY)
#define ATTR_FILESEARCH (FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM)

/* The directory query: 63 characters and the terminator. */
#define CBCURDIR 64

static CHAR szPattern[6];

/* A blank, the drive letter and a colon; the leading blank keeps the drives ahead of the
   sorted names and tells them apart from directories. */
static CHAR szDriveEntry[] = "  :";

VOID FillDirList(HWND hwnd, PSZ pszPath)
{
    HDIR        hdir = HDIR_SYSTEM;
    USHORT      usCount = 1;
    USHORT      usDrive;
    USHORT      cbDir = CBCURDIR;
    ULONG       ulDriveMap;
    SHORT       i;
    FILEFINDBUF findbuf;

    DosQCurDisk(&usDrive, &ulDriveMap);
    pszPath[0] = (CHAR)(usDrive + 64);
    pszPath[1] = ':';
    pszPath[2] = '\\';
    /* A directory that cannot be told shows as lying somewhere below the drive's root. */
    if (DosQCurDir(0, (PBYTE)(pszPath + 3), &cbDir))
        strcpy(pszPath + 3, "...");
    WinSetDlgItemText(hwnd, IDC_CURDIR, pszPath);

    WinSendDlgItemMsg(hwnd, IDC_DIRLIST, LM_DELETEALL, 0, 0);
    for (i = 0; i < 26; i++)
        if (ulDriveMap & (1UL << i)) {
            szDriveEntry[1] = (CHAR)('A' + i);
            WinSendDlgItemMsg(hwnd, IDC_DIRLIST, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(szDriveEntry));
        }

    /* A search that fails says so in its result; its count is then of no use. */
    if (DosFindFirst("*.*", &hdir, ATTR_DIRSEARCH, &findbuf, sizeof findbuf, &usCount, 0))
        usCount = 0;
    while (usCount) {
        if ((findbuf.attrFile & FILE_DIRECTORY) && strcmp(findbuf.achName, ".") != 0)
            WinSendDlgItemMsg(hwnd, IDC_DIRLIST, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING),
                              MPFROMP(findbuf.achName));
        if (DosFindNext(hdir, &findbuf, sizeof findbuf, &usCount))
            usCount = 0;
    }
}

VOID FillFileList(HWND hwnd)
{
    HDIR        hdir = HDIR_SYSTEM;
    USHORT      usCount = 1;
    FILEFINDBUF findbuf;

    WinSendDlgItemMsg(hwnd, IDC_FILELIST, LM_DELETEALL, 0, 0);
    strcpy(szPattern, "*.");
    strcat(szPattern, szDefExt);

    if (DosFindFirst(szPattern, &hdir, ATTR_FILESEARCH, &findbuf, sizeof findbuf, &usCount, 0))
        usCount = 0;
    while (usCount) {
        WinSendDlgItemMsg(hwnd, IDC_FILELIST, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING),
                          MPFROMP(findbuf.achName));
        if (DosFindNext(hdir, &findbuf, sizeof findbuf, &usCount))
            usCount = 0;
    }
}
