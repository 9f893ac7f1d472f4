/* Reads a settings file read by read, as LoadValues does, and notes where each read began. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "dosio.h"
#include "outside_text.h"
#include "settings.h"
#include "value_file.h"

/* The terminator that dos_fgets writes is the last zero of a buffer filled with ones first,
   which tells the characters it took from NUL characters among them. */
SHORT ReadChunk(DOSFILE *pFile, PCH pchChunk)
{
    SHORT cch;

    memset(pchChunk, 1, READ_BUFFER);
    if (dos_fgets(pchChunk, READ_BUFFER, pFile) == NULL)
        return 0;
    for (cch = READ_BUFFER - 1; cch > 0 && pchChunk[cch] != 0; cch--)
        ;
    return cch;
}

SHORT ReadValueFile(PCSZ pszPath, VALUEFILE *pvf)
{
    DOSFILE *pFile;
    CHAR     szLine[READ_BUFFER];
    LONG     lLine = 1;
    LONG     cchRead = 0;
    SHORT    cch;
    VALUEREAD *pRead;

    memset(pvf, 0, sizeof *pvf);
    pFile = dos_fopen(pszPath, "r");
    if (pFile == NULL) {
        pvf->iError = errno;
        return 1;
    }

    while (pvf->cRead < VALUE_COUNT && (cch = ReadChunk(pFile, szLine)) > 0) {
        cchRead += cch;
        pRead = &pvf->aRead[pvf->cRead++];
        pRead->lLine = lLine;
        pRead->lValue = ConvertValue(szLine);
        pRead->fLineEnd = szLine[cch - 1] == '\n';
        if (pRead->fLineEnd)
            szLine[--cch] = 0;
        strcpy(pRead->szText, szLine);
        if (pRead->fLineEnd)
            lLine++;
    }

    /* Whatever follows the 48th read: the rest of a split line, then whole lines, as far as
       a settings file can reach. */
    while (cchRead <= FILE_LIMIT && (cch = ReadChunk(pFile, szLine)) > 0) {
        cchRead += cch;
        if (pvf->lFirstUnread == 0)
            pvf->lFirstUnread = lLine;
        pvf->lLastUnread = lLine;
        if (szLine[cch - 1] == '\n')
            lLine++;
    }
    if (cchRead > FILE_LIMIT)
        pvf->lTooLong = pvf->lLastUnread;

    dos_fclose(pFile);
    return 0;
}

/* The files named on the command line: at most the two of --diff. */
static struct {
    CHAR szPath[80];
    PCSZ pszHost;
} aNamed[2];

VOID NoteHostName(PCSZ pszPath, PCSZ pszHost)
{
    int i;

    if (strlen(pszPath) >= sizeof aNamed[0].szPath)
        return;
    for (i = 0; i < 2; i++)
        if (aNamed[i].pszHost == NULL || strcmp(aNamed[i].szPath, pszPath) == 0)
            break;
    if (i == 2) {
        /* A third name: the newest two are the ones to tell. */
        aNamed[0] = aNamed[1];
        i = 1;
    }
    strcpy(aNamed[i].szPath, pszPath);
    aNamed[i].pszHost = pszHost;
}

VOID ShowNotOpened(PCSZ pszPath, int iError)
{
    int i;

    fputs("vexolan: ", stderr);
    for (i = 0; i < 2; i++)
        if (aNamed[i].pszHost != NULL && strcmp(aNamed[i].szPath, pszPath) == 0) {
            fputc('\'', stderr);
            PrintOutsideText(stderr, aNamed[i].pszHost);
            fputs("' (", stderr);
            PrintDosPath(stderr, pszPath);
            fputs(")", stderr);
            break;
        }
    if (i == 2)
        PrintDosPath(stderr, pszPath);
    fprintf(stderr, " cannot be opened: %s\n", strerror(iError));
}
