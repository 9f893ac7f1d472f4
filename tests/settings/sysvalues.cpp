/*
 * Keeps the system values in a map and lets tests see and steer the calls made on it.
 * WinSetSysValue logs a call first, then checks for a refusal, and only then stores the value;
 * queries are merely counted. All of it lives in one State, so reset must run between tests to
 * keep them apart.
 */
#include <cstdio>

#include "pmwin.h"
#include "sysvalue_stub.h"

namespace stub {

namespace {

struct State {
    std::map<SHORT, LONG> values;
    std::set<SHORT> refused;
    std::vector<SetCall> calls;
    int queries = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void reset() {
    state() = State{};
    // Covers 0 to 63; an identifier outside that range reads as 0 until it is set.
    for (SHORT i = 0; i < 64; ++i) state().values[i] = 1000 + i;
}

void put(SHORT index, LONG value) { state().values[index] = value; }
LONG get(SHORT index) { return state().values[index]; }
void refuse(SHORT index) { state().refused.insert(index); }
const std::vector<SetCall>& setCalls() { return state().calls; }
int queryCount() { return state().queries; }

}  // namespace stub

extern "C" {

LONG WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue) {
    if (hwndDesktop != HWND_DESKTOP) std::fprintf(stderr, "query on window %u\n", unsigned(hwndDesktop));
    ++stub::state().queries;
    return stub::state().values[iSysValue];
}

BOOL WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue) {
    // A call on another window is turned away before it reaches the log.
    if (hwndDesktop != HWND_DESKTOP) return FALSE;
    stub::state().calls.push_back({iSysValue, lValue});
    if (stub::state().refused.contains(iSysValue)) return FALSE;
    stub::state().values[iSysValue] = lValue;
    return TRUE;
}

}  // extern "C"
