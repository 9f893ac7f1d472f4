#pragma once
// The three kinds of step the benchmark compares, and what one of them costs.
#include "program_session.h"

namespace bench {

enum class Step { Line, Page, FullRepaint };

const char* stepName(Step s);
const char* screenName(Screen s);

// Drives one kind of step back and forth (down, then up) so that it can go on for ever.
class StepDriver {
public:
    StepDriver(ProgramSession& session, Step step);
    void operator()();

private:
    ProgramSession& session_;
    Step step_;
    bool down_ = true;
};

struct StepCost {
    double sysValueQueries = 0;
    double rowsDrawn = 0;
    double heapAllocations = 0;
    double microseconds = 0;  // wall time, for comparison within one run only
};

// Averages over `steps` steps, after a few that warm the caches and the pools up.
StepCost measureStep(Screen screen, Step step, int steps);

// The client's height in rows: the window the comparison is about.
constexpr int kClientRows = 25;

}  // namespace bench
