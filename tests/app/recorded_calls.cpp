/*
 * Each __wrap_ function notes its arguments in a process-wide list and then hands the call to its
 * __real_ counterpart. The lists are function-local statics returned by reference, so tests read
 * and empty the same objects the wrappers fill, and entries pile up across tests until clear()
 * runs.
 */
#include "recorded_calls.h"

extern "C" {
// Names in the form the linker's --wrap option expects; C linkage keeps them unmangled so that
// they match.
USHORT __real_WinMessageBox(HWND, HWND, PCSZ, PCSZ, USHORT, USHORT);
MRESULT EXPENTRY __real_WinDefWindowProc(HWND, USHORT, MPARAM, MPARAM);
BOOL __real_WinCancelShutdown(HMQ, BOOL);
}

namespace recorded {

std::vector<MessageBoxCall>& messageBoxes() {
    static std::vector<MessageBoxCall> calls;
    return calls;
}

std::vector<DefaultCall>& defaultCommands() {
    static std::vector<DefaultCall> calls;
    return calls;
}

std::optional<MRESULT>& defaultCommandResult() {
    static std::optional<MRESULT> result;
    return result;
}

std::vector<BOOL>& cancelShutdowns() {
    static std::vector<BOOL> calls;
    return calls;
}

void clear() {
    messageBoxes().clear();
    cancelShutdowns().clear();
    defaultCommands().clear();
    defaultCommandResult().reset();
}

}  // namespace recorded

// Noted before the real call, so the entry is already there while the box is up. Null strings are
// stored as empty ones, since std::string cannot be built from null.
extern "C" USHORT __wrap_WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, USHORT id, USHORT style) {
    recorded::messageBoxes().push_back({parent, owner, text ? text : "", caption ? caption : "", id, style});
    return __real_WinMessageBox(parent, owner, text, caption, id, style);
}

extern "C" MRESULT EXPENTRY __wrap_WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        recorded::defaultCommands().push_back({hwnd, msg, mp1, mp2});
        // A preset result answers instead of the real procedure, and keeps doing so until it is
        // reset.
        if (recorded::defaultCommandResult()) return *recorded::defaultCommandResult();
    }
    return __real_WinDefWindowProc(hwnd, msg, mp1, mp2);
}

extern "C" BOOL __wrap_WinCancelShutdown(HMQ hmq, BOOL fCancelAlways) {
    recorded::cancelShutdowns().push_back(fCancelAlways);
    return __real_WinCancelShutdown(hmq, fCancelAlways);
}
