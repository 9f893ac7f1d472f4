// The least a terminal program does to show a bordered table of 48 named values: the floor
// against which the tty device's start-up cost is judged. Ends after its first refresh, as
// the program does under PM_BENCH_FIRST_FRAME.
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <curses.h>

int main() {
    std::setlocale(LC_ALL, "");
    if (initscr() == nullptr) return 1;
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    box(stdscr, 0, 0);
    mvaddstr(0, 2, " System values ");
    char row[96];
    for (int i = 0; i < 48; ++i) {
        std::snprintf(row, sizeof row, "SV_VALUE%-18d %8d  %-24s", i, i * 37 % 1000, "settable");
        // Rows past the bottom border are off the screen, as in a list that scrolls.
        if (i + 1 < LINES - 1) mvaddnstr(i + 1, 1, row, COLS - 2);
    }
    refresh();
    endwin();
    std::fflush(nullptr);
    std::_Exit(0);
}
