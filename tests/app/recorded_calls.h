#pragma once
// Calls the program makes of the window system, seen on their way there: the test binary is
// linked so that the program's calls of WinMessageBox, WinDefWindowProc and WinCancelShutdown
// pass through here first, and on to the real ones.
#include <optional>
#include <string>
#include <vector>

#include "pmwin.h"

namespace recorded {

struct MessageBoxCall {
    HWND parent, owner;
    std::string text, caption;
    USHORT id, style;
};

struct DefaultCall {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1, mp2;
};

// Every message box asked for, in order.
std::vector<MessageBoxCall>& messageBoxes();

// The WM_COMMAND messages that reached the default window procedure, and the result it gives
// them: the real procedure's when unset.
std::vector<DefaultCall>& defaultCommands();
std::optional<MRESULT>& defaultCommandResult();

// The second argument of every WinCancelShutdown.
std::vector<BOOL>& cancelShutdowns();

void clear();

}  // namespace recorded
