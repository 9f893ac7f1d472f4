/* Kernel services: drives, current directories and directory search. */
#ifndef DOSCALLS_H
#define DOSCALLS_H

#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes; 0 is success. */
#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_INVALID_DRIVE 15
#define ERROR_NO_MORE_FILES 18
#define ERROR_NOT_READY 21
#define ERROR_INVALID_PARAMETER 87
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_NO_MORE_SEARCH_HANDLES 113
#define ERROR_INVALID_NAME 123
#define ERROR_FILENAME_EXCED_RANGE 206

/* File attributes */
#define FILE_NORMAL 0x0000
#define FILE_READONLY 0x0001
#define FILE_HIDDEN 0x0002
#define FILE_SYSTEM 0x0004
#define FILE_DIRECTORY 0x0010
#define FILE_ARCHIVE 0x0020

/* Search handles */
typedef USHORT HDIR;
typedef HDIR* PHDIR;
#define HDIR_SYSTEM ((HDIR)0x0001)
#define HDIR_CREATE ((HDIR)0xFFFF)

typedef struct _FDATE {
    USHORT day : 5;
    USHORT month : 4;
    USHORT year : 7; /* since 1980 */
} FDATE;
typedef FDATE* PFDATE;

typedef struct _FTIME {
    USHORT twosecs : 5;
    USHORT minutes : 6;
    USHORT hours : 5;
} FTIME;
typedef FTIME* PFTIME;

/* One directory entry, 36 bytes; names are 8.3 in code page 850. */
typedef struct _FILEFINDBUF {
    FDATE fdateCreation;
    FTIME ftimeCreation;
    FDATE fdateLastAccess;
    FTIME ftimeLastAccess;
    FDATE fdateLastWrite;
    FTIME ftimeLastWrite;
    ULONG cbFile;
    ULONG cbFileAlloc;
    USHORT attrFile;
    UCHAR cchName;
    CHAR achName[13];
} FILEFINDBUF;
typedef FILEFINDBUF* PFILEFINDBUF;

/* Drive numbers count from 1 = A; bit 0 of the logical drive map is A. */
USHORT DosSelectDisk(USHORT usDriveNumber);
USHORT DosQCurDisk(PUSHORT pusDriveNumber, PULONG pulLogicalDrives);

/* Directories; a query gives the path without drive and leading backslash, empty at a root.
   Drive 0 in DosQCurDir is the current drive. */
USHORT DosChDir(PCSZ pszDirPath, ULONG ulReserved);
USHORT DosQCurDir(USHORT usDriveNumber, PBYTE pszPathBuf, PUSHORT pcbPathBuf);

/* Directory search; each call places up to *pcSearch entries of 36 bytes each and sets
   *pcSearch to the number placed. */
USHORT DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf,
                    USHORT cbBuf, PUSHORT pcSearch, ULONG ulReserved);
USHORT DosFindNext(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch);
USHORT DosFindClose(HDIR hdir);

/* Platform extension: the DOS path of a host file named from outside the program (its command
   line), given absolute or from the folder the program started in. The path goes through the
   drive with the deepest folder that holds the file; a file outside every drive makes its
   folder the first free drive from C: on, for the rest of the run. *pcbDosPath is the size of
   the buffer; when the path does not fit, ERROR_BUFFER_OVERFLOW and the size it needs.
   ERROR_PATH_NOT_FOUND when the folder does not exist, ERROR_FILE_NOT_FOUND when a missing
   file's name is no DOS name, ERROR_INVALID_DRIVE when every letter is taken. */
USHORT VxQueryDosPath(PCSZ pszHostPath, PBYTE pszDosPath, PUSHORT pcbDosPath);

/* Platform extension: DOS text (code page 850), a DOS path say, as the host writes text
   (UTF-8), for what the program prints on the host's terminal. Control characters are kept.
   *pcbHost is the size of the buffer; when the text does not fit, ERROR_BUFFER_OVERFLOW and
   the size it needs. */
USHORT VxQueryHostText(PCSZ pszDos, PBYTE pszHost, PUSHORT pcbHost);

/* Platform extension: PM_DRIVES checked before anything uses it. NO_ERROR when every entry
   maps a letter to an existing folder (or the variable is unset); else ERROR_INVALID_DRIVE and
   one line in pszError (cbError bytes, cut to fit) naming the first bad entry and what is
   allowed. */
USHORT VxCheckDrives(PSZ pszError, USHORT cbError);

#ifdef __cplusplus
}
#endif

#endif
