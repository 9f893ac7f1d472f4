/* Reads a settings file read by read, as LoadValues does, and notes where each read began. */
#include <stdio.h>
#include <string.h>

#include "dosio.h"
#include "outside_text.h"
#include "settings.h"
#include "value_file.h"

SHORT ReadValueFile(PCSZ pszPath, VALUEFILE *pvf)
{
    DOSFILE *pFile;
    CHAR     szLine[READ_BUFFER];
    LONG     lLine = 1;
    SHORT    cch;
    VALUEREAD *pRead;

    memset(pvf, 0, sizeof *pvf);
    pFile = dos_fopen(pszPath, "r");
    if (pFile == NULL)
        return 1;

    while (pvf->cRead < VALUE_COUNT && dos_fgets(szLine, READ_BUFFER, pFile) != NULL) {
        pRead = &pvf->aRead[pvf->cRead++];
        cch = (SHORT)strlen(szLine);
        pRead->lLine = lLine;
        pRead->lValue = ConvertValue(szLine);
        pRead->fLineEnd = cch > 0 && szLine[cch - 1] == '\n';
        if (pRead->fLineEnd)
            szLine[--cch] = 0;
        strcpy(pRead->szText, szLine);
        if (pRead->fLineEnd)
            lLine++;
    }

    /* Whatever follows the 48th read: the rest of a split line, then whole lines. */
    while (dos_fgets(szLine, READ_BUFFER, pFile) != NULL) {
        if (pvf->lFirstUnread == 0)
            pvf->lFirstUnread = lLine;
        pvf->lLastUnread = lLine;
        cch = (SHORT)strlen(szLine);
        if (cch > 0 && szLine[cch - 1] == '\n')
            lLine++;
    }

    dos_fclose(pFile);
    return 0;
}

VOID ShowNotOpened(PCSZ pszPath)
{
    fputs("vexolan: ", stderr);
    PrintDosPath(stderr, pszPath);
    fputs(" cannot be opened\n", stderr);
}
