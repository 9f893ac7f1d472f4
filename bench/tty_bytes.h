#pragma once
// Bytes that reach a terminal: the program on the terminal device in a pseudo-terminal, and
// `less` in one for comparison.
#include <string>

namespace bench {

struct TerminalBytes {
    bool measured = false;
    std::string error;
    long firstDraw = 0;          // the whole screen, once
    long lineStep = 0;           // one Down
    long pageStep = 0;           // one Page Down: every row of the client is new
    long unchangedRepaint = 0;   // the whole client painted again with what it already shows
};

// In an 80x25 terminal of type xterm-256color.
TerminalBytes measureProgramTerminal();
// What `less` writes for one line forward (the j key) over a file of 200 lines; -1 when it
// cannot run here.
long measureLessLine();

}  // namespace bench
