#pragma once
// Instructions per step of the program on the terminal device, end to end in its process:
// the key's bytes read from a pseudo-terminal, decoded, handled, painted and presented, up
// to the bytes written back. Counted by callgrind; 0 where it is not installed.
#include <string>

namespace bench {

struct TerminalInstructions {
    double lineStep = 0;  // Down, then Up, from the middle of the table
    double pageStep = 0;  // Page Down, then Page Up
    double lineAllocations = -1;  // heap allocations per line step; -1 when not counted
};

TerminalInstructions measureTerminalInstructions(const std::string& self);

// The child side, run under callgrind on the pseudo-terminal: `what` is "line" or "page";
// takes a few steps to warm up, then `steps` more, saying 'r' and then one byte per step on
// `ackFd`, and at the end the heap allocations of the counted steps.
int terminalStepsChild(const std::string& what, int steps, int ackFd);

}  // namespace bench
