/* A settings file read the way LoadValues reads it, without applying anything: what each
   read took, from which line, and the lines it never reaches. */
#ifndef VALUE_FILE_H
#define VALUE_FILE_H

#include "catalog.h"
#include "dosio.h"
#include "pmdef.h"

/* LoadValues reads with a buffer of 20 characters. */
#define READ_BUFFER 20

/* A settings file has at most 576 characters once its CR LF are read as line feeds, and the
   48 reads of LoadValues take at most 912; nothing past this many is read. */
#define FILE_LIMIT 1024

typedef struct _VALUEREAD {
    LONG lLine;              /* the line the read began in, from 1 */
    CHAR szText[READ_BUFFER]; /* what it took, without the line feed */
    BOOL fLineEnd;           /* it ended at a line feed */
    LONG lValue;             /* the value LoadValues applies for it */
} VALUEREAD;

typedef struct _VALUEFILE {
    VALUEREAD aRead[VALUE_COUNT];
    SHORT cRead;       /* reads that took text: row 0 to cRead - 1 get a value */
    LONG lFirstUnread; /* the first and last line LoadValues never reaches; 0 when none */
    LONG lLastUnread;
    LONG lTooLong;     /* the line in which reading stopped at FILE_LIMIT; 0 when it did not */
    int iError;        /* errno when the file could not be opened */
} VALUEFILE;

/* 0 when the DOS file could be opened, 1 when it cannot. */
SHORT ReadValueFile(PCSZ pszPath, VALUEFILE *pvf);

/* dos_fgets into a buffer of READ_BUFFER characters, and how many it took, NUL characters
   included; 0 at the end of the file. */
SHORT ReadChunk(DOSFILE *pFile, PCH pchChunk);

/* The name a DOS path was given on the command line, for the refusals to show. */
VOID NoteHostName(PCSZ pszPath, PCSZ pszHost);

/* The refusal of a file that cannot be opened, one line on standard error: the name it was
   given, its DOS path and the host's reason. */
VOID ShowNotOpened(PCSZ pszPath, int iError);

/* The --check and --diff reports on standard output; the result is the exit code. */
SHORT CheckValueFile(PCSZ pszPath, USHORT usDevice, PCSZ pszDevice);
SHORT DiffValueFiles(PCSZ pszPathA, PCSZ pszPathB);

#endif
