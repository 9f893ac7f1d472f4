// The least a curses program does to show a bordered table of the 48 values in a terminal:
// the floor against which the terminal device's start-up cost is judged. It draws the table
// once, clipped to the screen, and ends at that first frame as the program does under
// PM_BENCH_FIRST_FRAME.
#include <curses.h>

#include <cstdio>
#include <cstdlib>

int main() {
    constexpr int kRows = 48;
    if (!initscr()) return 1;
    cbreak();
    noecho();
    int height = LINES, width = COLS;
    WINDOW* frame = newwin(height, width, 0, 0);
    box(frame, 0, 0);
    mvwaddstr(frame, 0, 2, " System values ");
    for (int row = 0; row < kRows && row + 1 < height - 1; ++row) {
        char line[96];
        std::snprintf(line, sizeof line, "SV_VALUE%-4d %-40s %8d", row, "a system value of the window system",
                      row * 37 % 1000);
        mvwaddnstr(frame, row + 1, 1, line, width - 2);
    }
    wrefresh(frame);
    endwin();
    std::fflush(nullptr);
    std::_Exit(0);
}
