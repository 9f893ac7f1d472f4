#pragma once
// What the terminal description says, beyond what ncurses acts on by itself.
#include <string>

namespace vx {

// The terminal type to open: $TERM, or its "-direct" sibling when the environment says the
// terminal does 24-bit colour (COLORTERM, or tmux's Tc) but $TERM's description lacks it.
std::string chooseTerminalType();

// Why the terminal type cannot show a screen, in one line for stderr; empty when it can.
// Unknown types and types that cannot place the cursor (dumb, hard copy) are refused.
std::string terminalTypeProblem(const std::string& terminalType);

// For the current ncurses terminal: what undoes our modes without ncurses' help (mouse
// reports off, bracketed paste off, attributes, cursor, keypad, alternate screen), for a
// signal handler.
std::string terminalResetSequence(bool mouseTracking, bool bracketedPaste);

// Whether the current terminal brackets what is pasted into it once asked to: its description
// says so (BE), or its type is one of xterm's kind, which all do.
bool terminalBracketsPastes(bool xtermLike);

// Whether the current terminal takes a text for its clipboard as OSC 52: its description says
// so (Ms, as xterm's and tmux's do). Without it the sequence is not sent, as a terminal that
// does not know it may show it.
bool terminalTakesClipboard();

// Whether the current terminal shows underlined text, with colours when `colours` holds
// (some descriptions say that underline and colour exclude each other).
bool terminalUnderlines(bool colours);

// Whether the current terminal defines colour numbers as 24-bit RGB.
bool terminalHasDirectColour();

// Whether a terminal type understands xterm's private sequences (mouse motion, OSC titles).
bool isXtermLike(const std::string& terminalType);

}  // namespace vx
