#pragma once
// A stand-in for the window system's system values that records every call.
#include <map>
#include <set>
#include <vector>

#include "pmdef.h"

namespace stub {

struct SetCall {
    SHORT index;
    LONG value;
    bool operator==(const SetCall&) const = default;
};

// Every identifier holds 1000 + identifier; logs are emptied, nothing is refused.
void reset();
void put(SHORT index, LONG value);  // without a log entry
LONG get(SHORT index);
void refuse(SHORT index);  // WinSetSysValue then returns FALSE and keeps the value
const std::vector<SetCall>& setCalls();
int queryCount();

}  // namespace stub
