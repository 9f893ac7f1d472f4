#pragma once
// Instructions per step of the program on the terminal device, end to end in its process:
// the key's bytes read from a pseudo-terminal, decoded, handled, painted and presented, up
// to the bytes written back. Counted by callgrind; 0 where it is not installed.
#include <string>

namespace bench {

struct TerminalInstructions {
    double lineStep = 0;  // the mean of the line sweep (line_sweep.h)
    double pageStep = 0;  // as many steps, Page Down and Page Up in turn
    double lineAllocations = -1;  // heap allocations per line step; -1 when not counted
};

// On a terminal of type `type`.
TerminalInstructions measureTerminalInstructions(const std::string& self, const char* type);

// The child side, run under callgrind on the pseudo-terminal: `what` is "line" or "page";
// takes a few steps to warm up, then `steps` more, saying 'r' and then, after each step,
// which way the next goes ('D' or 'U') on `ackFd`, and at the end the heap allocations of
// the counted steps.
int terminalStepsChild(const std::string& what, int steps, int ackFd);

}  // namespace bench
