#pragma once
// Bytes that reach a terminal: the program on the terminal device in a pseudo-terminal, and
// `less` in one for comparison.
#include <string>

namespace bench {

// Bytes of many steps of one kind: their mean, the standard deviation and the range.
struct StepBytes {
    bool measured = false;
    double mean = 0;
    double deviation = 0;
    long least = 0;
    long most = 0;
};

struct TerminalBytes {
    bool measured = false;
    std::string error;
    long firstDraw = 0;          // the terminal's set-up and the whole screen, once
    StepBytes lineSteps;         // the line sweep (line_sweep.h)
    long pageStep = 0;           // one Page Down: every row of the client is new
    // The program paints the whole client again with what it already shows: ncurses finds
    // no difference, so this shows that such a repaint costs the terminal next to nothing,
    // not what a full repaint costs.
    long unchangedRepaint = 0;
    // The whole screen written again, as ncurses does after a resize (80x24 back to
    // 80x25): the cost of a full repaint, to set a line step against.
    long redrawAfterResize = 0;
};

// The terminal descriptions the figures are measured on.
inline constexpr const char* kMeasuredTerminals[] = {"xterm-256color", "tmux-256color"};

// In an 80x25 terminal of the given type.
TerminalBytes measureProgramTerminal(const char* type);
// What `less` writes per line step over a file of 200 lines as wide as the table's rows:
// as many steps as the program's sweep, half forward (j), half back (k).
StepBytes measureLessLines(const char* type);
// Both of the above on each measured terminal, as a table with a line for each figure
// saying what it counts.
void printTerminalBytes();

}  // namespace bench
