/* The file, About and Exit commands and help. */
#ifndef COMMANDS_H
#define COMMANDS_H

#include "pmwin.h"

MRESULT CmdNew(HWND hwnd);
MRESULT CmdOpen(HWND hwnd);
MRESULT CmdSave(HWND hwnd);
MRESULT CmdSaveAs(HWND hwnd);
MRESULT CmdAbout(HWND hwnd);
MRESULT CmdExit(HWND hwnd);

MRESULT EXPENTRY ABOUTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

#endif
