/* vxsysvalues: one line per catalogue row, tab-separated: identifier, name as the window shows
   it, description, the value a fresh desktop of the device in PM_DISPLAY starts with, and the
   range WinSetSysValue accepts on cells and on pixels ("-" when the value is read-only there).
   tools/system_values.py turns two runs of it into docs/system-values.md. */
#include <stdio.h>

#include "catalog.h"
#include "pmwin.h"

static void PrintRange(USHORT usDevice, SHORT sIndex)
{
    LONG lMin, lMax;

    if (VxQuerySysValueRange(usDevice, sIndex, &lMin, &lMax))
        printf("\t%ld-%ld", (long)lMin, (long)lMax);
    else
        printf("\t-");
}

int main(void)
{
    HAB hab;
    SHORT sRow;

    hab = WinInitialize(0);
    if (!hab)
        return 1;
    for (sRow = 0; sRow < VALUE_COUNT; sRow++) {
        SHORT sIndex = ValueTable[sRow].sIndex;
        printf("%d\t%s\t%s\t%ld", sIndex, ValueTable[sRow].pszName, ValueTable[sRow].pszDesc,
               (long)WinQuerySysValue(HWND_DESKTOP, sIndex));
        PrintRange(VXDEV_CELLS, sIndex);
        PrintRange(VXDEV_PIXELS, sIndex);
        printf("\n");
    }
    WinTerminate(hab);
    return 0;
}
