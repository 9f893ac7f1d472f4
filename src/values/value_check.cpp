/* The --check report: which lines of a settings file would not take effect on a device. The
   ranges come from the window system's own rules for that kind of device. */
#include <stdio.h>
#include <string.h>

#include "dosio.h"
#include "outside_text.h"
#include "pmwin.h"
#include "settings.h"
#include "value_file.h"

#define CTRL_Z 0x1A

/* What SaveValues writes and a reader can trust: blanks, one sign, digits, nothing else, and
   a value that fits 32 bits without wrapping. */
static BOOL IsNumber(PCSZ psz)
{
    ULONG ulValue = 0;
    ULONG ulLimit = 2147483647UL;
    SHORT cDigits = 0;

    while (*psz == ' ' || *psz == '\t')
        psz++;
    if (*psz == '-' || *psz == '+') {
        if (*psz == '-')
            ulLimit = 2147483648UL;
        psz++;
    }
    for (; *psz >= '0' && *psz <= '9'; psz++, cDigits++) {
        if (ulValue > (ulLimit - (ULONG)(*psz - '0')) / 10)
            return FALSE;
        ulValue = ulValue * 10 + (ULONG)(*psz - '0');
    }
    return cDigits > 0 && *psz == 0;
}

static VOID PrintLines(LONG lFirst, LONG lLast)
{
    if (lFirst == lLast)
        printf("line %ld: ", (long)lFirst);
    else
        printf("lines %ld to %ld: ", (long)lFirst, (long)lLast);
}

static SHORT ReportExpected(const VALUEFILE *pvf, USHORT usDevice)
{
    LONG  lMin, lMax;
    SHORT sRow, cShown = 0;
    const VALUEREAD *pRead;

    for (sRow = 0; sRow < pvf->cRead; sRow++) {
        pRead = &pvf->aRead[sRow];
        if (ValueTable[sRow].sIndex != SKIPPED_INDEX &&
            VxQuerySysValueRange(usDevice, ValueTable[sRow].sIndex, &lMin, &lMax))
            continue;
        if (cShown++ == 0)
            printf("Expected, these lines never take effect:\n");
        printf("line %ld: %s %ld: %s\n", (long)pRead->lLine, ValueTable[sRow].pszName, (long)pRead->lValue,
               ValueTable[sRow].sIndex == SKIPPED_INDEX ? "never applied when a file is opened" : "read-only");
    }
    return cShown;
}

/* The problems of the settable rows that were read; the count is returned. */
static SHORT ReportValues(const VALUEFILE *pvf, USHORT usDevice, PCSZ pszDevice)
{
    LONG  lMin, lMax;
    SHORT sRow, cProblems = 0;
    const VALUEREAD *pRead;

    for (sRow = 0; sRow < pvf->cRead; sRow++) {
        pRead = &pvf->aRead[sRow];
        if (ValueTable[sRow].sIndex == SKIPPED_INDEX ||
            !VxQuerySysValueRange(usDevice, ValueTable[sRow].sIndex, &lMin, &lMax))
            continue;
        if (!pRead->fLineEnd && strlen(pRead->szText) == READ_BUFFER - 1 &&
            (sRow + 1 < pvf->cRead ? pvf->aRead[sRow + 1].lLine == pRead->lLine : pvf->lFirstUnread == pRead->lLine)) {
            printf("line %ld: %s: longer than %d characters, the rest of the line is read as the next value\n",
                   (long)pRead->lLine, ValueTable[sRow].pszName, READ_BUFFER - 1);
            cProblems++;
        } else if (!IsNumber(pRead->szText)) {
            printf("line %ld: %s '", (long)pRead->lLine, ValueTable[sRow].pszName);
            PrintOutsideText(stdout, pRead->szText);
            printf("': not a number (read as %ld)\n", (long)pRead->lValue);
            cProblems++;
        } else if (pRead->lValue < lMin || pRead->lValue > lMax) {
            printf("line %ld: %s %ld: out of range on %s (%ld to %ld)\n", (long)pRead->lLine,
                   ValueTable[sRow].pszName, (long)pRead->lValue, pszDevice, (long)lMin, (long)lMax);
            cProblems++;
        }
    }
    return cProblems;
}

static SHORT ReportLength(const VALUEFILE *pvf)
{
    SHORT cProblems = 0;

    if (pvf->cRead < VALUE_COUNT) {
        if (pvf->cRead == VALUE_COUNT - 1)
            printf("missing: %s keeps its value\n", ValueTable[pvf->cRead].pszName);
        else
            printf("missing: %s to %s (%d values) keep their values\n", ValueTable[pvf->cRead].pszName,
                   ValueTable[VALUE_COUNT - 1].pszName, VALUE_COUNT - pvf->cRead);
        cProblems++;
    }
    if (pvf->lFirstUnread != 0) {
        PrintLines(pvf->lFirstUnread, pvf->lLastUnread);
        printf("never read, a settings file has %d lines\n", VALUE_COUNT);
        cProblems++;
    }
    if (pvf->lTooLong != 0) {
        printf("line %ld: the file goes on past %d characters, the rest is not read\n", (long)pvf->lTooLong,
               FILE_LIMIT);
        cProblems++;
    }
    return cProblems;
}

/* Line ends as they are on disk: runs of lines that end in a line feed alone, a last line
   without a line end, and a Ctrl-Z that hides what follows it. Characters are counted as a
   text read counts them, a CR LF as one, so that the scan stops where ReadValueFile stops. */
static SHORT ReportLineEnds(PCSZ pszPath)
{
    DOSFILE *pFile;
    CHAR     szChunk[READ_BUFFER];
    CHAR     chPrev = 0;
    BOOL     fOpenLine = FALSE;
    BOOL     fCtrlZ = FALSE;
    LONG     lLine = 1, lRunFirst = 0, lRunLast = 0;
    LONG     cchRead = 0;
    SHORT    cProblems = 0;
    SHORT    cch = 0, ich = 0;

    pFile = dos_fopen(pszPath, "rb");
    if (pFile == NULL)
        return 0;
    while (!fCtrlZ && cchRead <= FILE_LIMIT && (cch = ReadChunk(pFile, szChunk)) > 0) {
        for (ich = 0; ich < cch; chPrev = szChunk[ich++]) {
            if (szChunk[ich] == CTRL_Z) {
                fCtrlZ = TRUE;
                break;
            }
            cchRead++;
            if (szChunk[ich] != '\n') {
                fOpenLine = TRUE;
                continue;
            }
            if (chPrev == '\r')
                cchRead--;
            else {
                if (lRunLast != lLine - 1 || lRunFirst == 0) {
                    if (lRunFirst != 0) {
                        PrintLines(lRunFirst, lRunLast);
                        printf("LF alone, not CR LF\n");
                        cProblems++;
                    }
                    lRunFirst = lLine;
                }
                lRunLast = lLine;
            }
            fOpenLine = FALSE;
            lLine++;
        }
    }
    if (lRunFirst != 0) {
        PrintLines(lRunFirst, lRunLast);
        printf("LF alone, not CR LF\n");
        cProblems++;
    }
    /* A file cut at the limit has been told already; how its last line ends is not known. */
    if (fOpenLine && cchRead <= FILE_LIMIT) {
        printf("line %ld: no line end, CR LF expected\n", (long)lLine);
        cProblems++;
    }
    if (fCtrlZ && (ich + 1 < cch || ReadChunk(pFile, szChunk) > 0)) {
        printf("line %ld: a Ctrl-Z ends the file here, what follows is never read\n", (long)lLine);
        cProblems++;
    }
    dos_fclose(pFile);
    return cProblems;
}

SHORT CheckValueFile(PCSZ pszPath, USHORT usDevice, PCSZ pszDevice)
{
    static VALUEFILE vf;
    SHORT cProblems = 0;

    if (ReadValueFile(pszPath, &vf)) {
        ShowNotOpened(pszPath, vf.iError);
        return 2;
    }
    PrintDosPath(stdout, pszPath);
    printf(" on %s\n", pszDevice);
    ReportExpected(&vf, usDevice);
    printf("Problems:\n");
    cProblems += ReportValues(&vf, usDevice, pszDevice);
    cProblems += ReportLength(&vf);
    cProblems += ReportLineEnds(pszPath);
    if (cProblems == 0)
        printf("none\n");
    return cProblems ? 1 : 0;
}
