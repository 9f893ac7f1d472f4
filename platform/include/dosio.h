/* Text files of the platform C runtime: CR LF on disk, LF in memory, Ctrl-Z ends a file. */
#ifndef DOSIO_H
#define DOSIO_H

#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DOS_EOF (-1)

typedef struct _DOSFILE DOSFILE;

/* Mode "r" reads, "w" writes (a "t" may follow); "rb" reads every byte as it is, CR and Ctrl-Z
   included. The path is a DOS path. NULL on failure, with errno the host's reason.
   Writing replaces the file only when dos_fclose succeeds; until then the old one stays. */
DOSFILE* dos_fopen(PCSZ pszDosPath, PCSZ pszMode);

/* As fgets: at most n - 1 characters, up to and including a line feed. NULL when nothing
   was read. */
char* dos_fgets(char* buf, int n, DOSFILE* pFile);

/* 0 on success, DOS_EOF once any write of this file has failed. */
int dos_fputs(PCSZ psz, DOSFILE* pFile);

/* 0 when everything written reached the disk, DOS_EOF otherwise. The handle is gone either way. */
int dos_fclose(DOSFILE* pFile);

#ifdef __cplusplus
}
#endif

#endif
