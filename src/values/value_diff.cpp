/* The --diff report: the values in which two settings files differ, as LoadValues reads them. */
#include <stdio.h>

#include "outside_text.h"
#include "value_file.h"

static VOID FormatRead(const VALUEFILE *pvf, SHORT sRow, PSZ pszOut)
{
    if (sRow < pvf->cRead)
        sprintf(pszOut, "%ld", (long)pvf->aRead[sRow].lValue);
    else
        sprintf(pszOut, "(no line)");
}

/* The values of a file that goes on past FILE_LIMIT are all read before it; the rest is told
   apart from the report, which it does not change. */
static VOID NoteTooLong(PCSZ pszPath, const VALUEFILE *pvf)
{
    if (pvf->lTooLong == 0)
        return;
    fputs("vexolan: ", stderr);
    PrintDosPath(stderr, pszPath);
    fprintf(stderr, ": line %ld: the file goes on past %d characters, the rest is not read\n", (long)pvf->lTooLong,
            FILE_LIMIT);
}

SHORT DiffValueFiles(PCSZ pszPathA, PCSZ pszPathB)
{
    static VALUEFILE vfA, vfB;
    CHAR  szA[16], szB[16];
    SHORT sRow, cDiffer = 0;

    if (ReadValueFile(pszPathA, &vfA)) {
        ShowNotOpened(pszPathA, vfA.iError);
        return 2;
    }
    if (ReadValueFile(pszPathB, &vfB)) {
        ShowNotOpened(pszPathB, vfB.iError);
        return 2;
    }
    NoteTooLong(pszPathA, &vfA);
    NoteTooLong(pszPathB, &vfB);
    for (sRow = 0; sRow < VALUE_COUNT; sRow++) {
        if (sRow >= vfA.cRead && sRow >= vfB.cRead)
            break;
        if (sRow < vfA.cRead && sRow < vfB.cRead && vfA.aRead[sRow].lValue == vfB.aRead[sRow].lValue)
            continue;
        FormatRead(&vfA, sRow, szA);
        FormatRead(&vfB, sRow, szB);
        printf("%s: %s -> %s\n", ValueTable[sRow].pszName, szA, szB);
        cDiffer++;
    }
    return cDiffer ? 1 : 0;
}
