/* Interpreting one line of the file dialog: a drive, a directory, a path or a file name. */
#include <string.h>

#include "doscalls.h"
#include "filedlg.h"

/* A name has eight characters, a dot and three more at most. */
#define CCHNAMEMAX 12

/* The directory query: 63 characters and the terminator. */
#define CBCURDIR 64

/* Where the path goes on behind "X:\". */
#define PATH_TAIL 3

const CHAR szDefExt[] = "VXN";

/* A path of cchPath characters must leave room for the terminator and, when the dialog is
   going to add the default extension because no part of it holds a dot, for ".VXN" too. */
static BOOL PathFits(SHORT cchPath, BOOL fHasDot)
{
    if (!fHasDot)
        cchPath += (SHORT)(1 + strlen(szDefExt));
    return cchPath < CCHPATHMAX;
}

/* Puts the current directory behind "X:\"; a directory that cannot be queried gives no path. */
static BOOL QueryDirInto(PSZ pszPath)
{
    USHORT cbDir = CBCURDIR;

    pszPath[PATH_TAIL] = '\0';
    return DosQCurDir(0, (PBYTE)(pszPath + PATH_TAIL), &cbDir) == 0;
}

/* Appends a name to the directory in pszPath, with a backslash between unless the directory
   ends in one (at the root it is the one behind the colon). */
static SHORT AppendName(PSZ pszPath, PCSZ pszName)
{
    SHORT cchPath = (SHORT)strlen(pszPath);
    BOOL  fBackslash = pszPath[cchPath - 1] != '\\';

    if (strlen(pszName) > CCHNAMEMAX)
        return RESOLVE_REJECTED;
    if (!PathFits((SHORT)(cchPath + fBackslash + strlen(pszName)),
                  strchr(pszPath, '.') != NULL || strchr(pszName, '.') != NULL))
        return RESOLVE_REJECTED;
    if (fBackslash)
        strcat(pszPath, "\\");
    strcat(pszPath, pszName);
    return RESOLVE_FILE;
}

SHORT ResolvePath(PSZ pszPath, PSZ pszEntry)
{
    PSZ    pszText;
    PSZ    pszBackslash;
    PSZ    pch;
    USHORT usDrive;
    ULONG  ulDriveMap;

    for (pch = pszEntry; *pch; pch++)
        if (*pch >= 'a' && *pch <= 'z')
            *pch = (CHAR)(*pch - 0x20);

    if (pszEntry[0] == '\0')
        return RESOLVE_NAVIGATED;

    pszText = pszEntry;
    if (pszEntry[1] == ':') {
        /* Anything but A to Z gives a drive number the system refuses. */
        if (DosSelectDisk((USHORT)((signed char)pszEntry[0] - 64)))
            return RESOLVE_REJECTED;
        pszText = pszEntry + 2;
    }

    DosQCurDisk(&usDrive, &ulDriveMap);
    pszPath[0] = (CHAR)(usDrive + 64);
    pszPath[1] = ':';
    pszPath[2] = '\\';

    if (pszText[0] == '\0')
        return RESOLVE_NAVIGATED;

    pszBackslash = strchr(pszText, '\\');

    if (pszBackslash == NULL) {
        if (DosChDir(pszText, 0) == 0)
            return RESOLVE_NAVIGATED;
        if (!QueryDirInto(pszPath))
            return RESOLVE_REJECTED;
        return AppendName(pszPath, pszText);
    }

    if (pszBackslash == pszText) {
        DosChDir("\\", 0);
        if (pszText[1] == '\0')
            return RESOLVE_NAVIGATED;
        /* The rest may name further directories; they are neither entered nor tested. */
        if (!PathFits((SHORT)(PATH_TAIL + strlen(pszText + 1)), strchr(pszText + 1, '.') != NULL))
            return RESOLVE_REJECTED;
        strcpy(pszPath + PATH_TAIL, pszText + 1);
        return RESOLVE_FILE;
    }

    /* Only the directory before the first backslash is entered; the entry keeps just that. */
    *pszBackslash = '\0';
    if (DosChDir(pszText, 0))
        return RESOLVE_REJECTED;
    if (pszBackslash[1] == '\0')
        return RESOLVE_NAVIGATED;
    if (!QueryDirInto(pszPath))
        return RESOLVE_REJECTED;
    return AppendName(pszPath, pszBackslash + 1);
}
