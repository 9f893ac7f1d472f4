#pragma once
// The program's globals as they are when it starts: a test process that runs the program
// more than once puts them back before each run.
#include "client.h"
#include "shell.h"

namespace vxtest {

inline void resetProgramState() {
    szFileName[0] = 0;
    sVscrollPos = sHscrollPos = 0;
    sVscrollMax = sHscrollMax = 0;
    cxClient = cyClient = 0;
    idBackColor = 23;
    idForeColor = 30;
    flFrameFlags = 0xCCFF;
}

}  // namespace vxtest
