#pragma once
// The soak's inner side: the real program on headless desktops, fed one event at a time.
// Each event goes to `out` as a line before it happens, so that whoever reads the other end
// knows the last events when the program dies or stops answering.
#include <cstdint>
#include <vector>

#include "soak_events.h"

namespace soak {

enum Exit {
    kPassed = 0,
    kInvariant = 3,    // the window system broke one of its promises (see soak_run.cpp)
    kCannotEnd = 4,    // the program could no longer be ended by asking it to
    kHeapGrowth = 5,   // the heap grew over the run
    kBadSetting = 6,
};

struct RandomRun {
    std::uint64_t seed = 1;
    long events = 0;        // 0: bounded by `seconds` instead
    double seconds = 3;
    int epochEvents = 2000; // events before the program starts again on a fresh desktop
    int kinds = 3;          // 1 cells, 2 raster, 3 both in turn
    long heapLimit = 64 << 10;  // bytes
};

// Both return an Exit code.
int runRandom(const RandomRun& run, int out);
int runReplay(const std::vector<Event>& events, int out);

}  // namespace soak
