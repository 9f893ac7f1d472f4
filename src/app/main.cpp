/* The program's entry: the main window and its message loop, ended only when the user agrees. */
#include <string.h>

#include "client.h"
#include "command_line.h"
#include "open_file.h"
#include "shell.h"
#include "vexolan.h"

int main(int argc, char *argv[])
{
    SHORT sExit;
    HAB hab;
    HMQ hmq;
    QMSG qmsg;
    CHAR szTitle[82];
    static CHAR szClientClass[] = "Vexolan-";

    szFileName[0] = 0;
    if (RunCommandLine(argc, argv, &sExit))
        return sExit;
    strcpy(szTitle, "Vexolan-");
    strcat(szTitle, "[untitled]");

    hab = WinInitialize(0);
    if (!hab)
        return 1;
    hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, szClientClass, CLIENTWNDPROC, CS_SIZEREDRAW, 0);
    hwndFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flFrameFlags, szClientClass, szTitle, 0L, 0,
                                   ID_RESOURCE, &hwndClient);
    if (szFileName[0])
        OpenChosenFile(hwndClient);

    for (;;) {
        while (WinGetMsg(hab, &qmsg, 0, 0, 0))
            WinDispatchMsg(hab, &qmsg);
        /* The session itself ended (the terminal went away): there is no one left to ask. */
        if (SHORT1FROMMP(qmsg.mp2))
            break;
        if (WinMessageBox(HWND_DESKTOP, hwndClient, "Really want to end program?", "Vexolan-", 0,
                          MB_OKCANCEL | MB_ICONQUESTION) == MBID_OK)
            break;
        WinCancelShutdown(hmq, FALSE);
    }

    WinDestroyWindow(hwndFrame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return SHORT1FROMMP(qmsg.mp1);
}
