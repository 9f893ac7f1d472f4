/* Opening the settings file named in szFileName, as the Open command does after its dialog. */
#ifndef OPEN_FILE_H
#define OPEN_FILE_H

#include "pmwin.h"

VOID OpenChosenFile(HWND hwnd);

#endif
