/* The command line, handled before the window system starts. */
#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include "pmdef.h"

/* TRUE when the command line has done all there is to do and the program ends with *psExit;
   FALSE when the window starts, with szFileName holding the file to open, if one was named. */
BOOL RunCommandLine(int argc, char *argv[], PSHORT psExit);

#endif
