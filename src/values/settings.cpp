/* Saving the system values to a settings file and applying a settings file's values. */
#include "settings.h"

#include "catalog.h"
#include "dosio.h"
#include "pmwin.h"
#include "shell.h"

/* A read takes at most 19 characters; a longer line gives the next read its rest. */
#define LINE_BUFFER 20

/* A line: optional minus sign, at most ten digits, line feed and terminator. */
#define VALUE_TEXT 16

static VOID FormatValue(CHAR *pszText, LONG lValue)
{
    CHAR  achDigits[10];
    ULONG ulMagnitude;
    SHORT sDigits = 0;
    SHORT sPos = 0;

    ulMagnitude = (lValue < 0) ? 0UL - (ULONG)lValue : (ULONG)lValue;
    do {
        achDigits[sDigits++] = (CHAR)('0' + ulMagnitude % 10);
        ulMagnitude /= 10;
    } while (ulMagnitude != 0);

    if (lValue < 0)
        pszText[sPos++] = '-';
    while (sDigits > 0)
        pszText[sPos++] = achDigits[--sDigits];
    pszText[sPos++] = '\n';
    pszText[sPos] = '\0';
}

/* Blanks and one sign are taken, then digits modulo 2^32; anything else ends the number. */
LONG ConvertValue(const CHAR *pszText)
{
    ULONG ulValue = 0;
    BOOL  fNegative = FALSE;

    while (*pszText == ' ' || *pszText == '\t')
        pszText++;
    if (*pszText == '-' || *pszText == '+') {
        fNegative = (*pszText == '-');
        pszText++;
    }
    while (*pszText >= '0' && *pszText <= '9') {
        ulValue = ulValue * 10 + (ULONG)(*pszText - '0');
        pszText++;
    }
    if (fNegative)
        ulValue = 0UL - ulValue;
    return (LONG)ulValue;
}

SHORT SaveValues(VOID)
{
    DOSFILE *pFile;
    CHAR     szText[VALUE_TEXT];
    SHORT    sRow;
    SHORT    sResult = 0;

    pFile = dos_fopen(szFileName, "w");
    if (pFile == NULL)
        return 1;

    for (sRow = 0; sRow < VALUE_COUNT; sRow++) {
        FormatValue(szText, WinQuerySysValue(HWND_DESKTOP, ValueTable[sRow].sIndex));
        if (dos_fputs(szText, pFile) < 0)
            sResult = 1;
    }

    /* The file is replaced only when the close succeeds, so a failed save keeps the old one. */
    if (dos_fclose(pFile) != 0)
        sResult = 1;
    return sResult;
}

SHORT LoadValues(VOID)
{
    DOSFILE *pFile;
    CHAR     szLine[LINE_BUFFER];
    SHORT    sRow;
    LONG     lValue;

    pFile = dos_fopen(szFileName, "r");
    if (pFile == NULL)
        return 1;

    for (sRow = 0; sRow < VALUE_COUNT; sRow++) {
        if (dos_fgets(szLine, LINE_BUFFER, pFile) == NULL)
            break;
        lValue = ConvertValue(szLine);
        if (ValueTable[sRow].sIndex != SKIPPED_INDEX)
            WinSetSysValue(HWND_DESKTOP, ValueTable[sRow].sIndex, lValue);
    }

    dos_fclose(pFile);
    return 0;
}
