/* Text that came from outside the program (arguments, a file's bytes, the environment) as it is
   printed on a terminal, so that it cannot steer the terminal and reads back unambiguously. */
#ifndef OUTSIDE_TEXT_H
#define OUTSIDE_TEXT_H

#include <stdio.h>

#include "pmdef.h"

/* Printable ASCII and well-formed UTF-8 of printable characters go out as they are; control
   characters (C0, DEL and C1) and bytes that are no such UTF-8 go out as \xHH, two lower-case
   hex digits. A backslash is doubled where it would otherwise start one of these, that is
   before an x or another backslash, so that DOS paths keep their single backslashes. */
VOID PrintOutsideText(FILE *pf, PCSZ psz);

/* A DOS path, whose characters are code page 850: shown as the host writes them, escaped as
   above. */
VOID PrintDosPath(FILE *pf, PCSZ pszDosPath);

#endif
