/* The catalogue of the system values that the window shows, saves and applies. */
#ifndef CATALOG_H
#define CATALOG_H

#include "pmdef.h"

typedef struct _VALUEENTRY {
    SHORT sIndex;
    PCSZ pszName;
    PCSZ pszDesc;
} VALUEENTRY;

#define VALUE_COUNT 48

extern const VALUEENTRY ValueTable[VALUE_COUNT];

#endif
