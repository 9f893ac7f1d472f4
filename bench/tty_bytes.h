#pragma once
// Bytes that reach a terminal: the program on the terminal device in a pseudo-terminal, and
// `less` in one for comparison.
#include <string>

namespace bench {

struct TerminalBytes {
    bool measured = false;
    std::string error;
    long firstDraw = 0;          // the terminal's set-up and the whole screen, once
    long lineStep = 0;           // one Down
    long pageStep = 0;           // one Page Down: every row of the client is new
    // The program paints the whole client again with what it already shows: ncurses finds
    // no difference, so this shows that such a repaint costs the terminal next to nothing,
    // not what a full repaint costs.
    long unchangedRepaint = 0;
    // The whole screen written again, as ncurses does after a resize (80x24 back to
    // 80x25): the cost of a full repaint, to set a line step against.
    long redrawAfterResize = 0;
};

// In an 80x25 terminal of type xterm-256color.
TerminalBytes measureProgramTerminal();
// What `less` writes for one line forward (the j key) over a file of 200 lines; -1 when it
// cannot run here.
long measureLessLine();
// Both of the above, as a table with a line for each figure saying what it counts.
void printTerminalBytes();

}  // namespace bench
