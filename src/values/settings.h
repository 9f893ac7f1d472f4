/* The settings file: a snapshot of the catalogue's values, one decimal line each. */
#ifndef SETTINGS_H
#define SETTINGS_H

#include "pmdef.h"

/* The identifier whose line is saved but never applied. */
#define SKIPPED_INDEX 2

/* Both work on szFileName. SaveValues returns 1 when the file cannot be written (it then
   keeps what it held before), LoadValues when it cannot be opened; 0 otherwise. */
SHORT SaveValues(VOID);
SHORT LoadValues(VOID);

/* The value LoadValues takes from the text of one read. */
LONG ConvertValue(const CHAR *pszText);

#endif
