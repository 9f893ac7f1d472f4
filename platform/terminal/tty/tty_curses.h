#pragma once
// ncursesw with its function-like macros off: they would rewrite member calls such as
// clear() and move() in our own code.
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
