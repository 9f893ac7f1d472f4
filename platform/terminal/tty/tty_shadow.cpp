/*
 * Keeps a copy of the cells the terminal shows and moves it as the terminal scrolls, so that it
 * can be compared with the next surface. Rows are reached through a table of starting offsets, so
 * a full-width scroll reorders offsets and moves no cell; cells are written only for the columns
 * outside the margins and for the rows that come in. reset sizes both the cells and the table, so
 * it comes before any use of a row.
 */
#include "tty_shadow.h"

#include <algorithm>
#include <numeric>

namespace vx {

void TtyShadow::reset(Size size, bool blanksMatchByBackground) {
    size_ = {std::max(size.w, 0), std::max(size.h, 0)};
    blanksMatch_ = blanksMatchByBackground;
    cells_.assign(std::size_t(size_.w) * std::size_t(size_.h), kUnknown);
    rowStart_.resize(std::size_t(size_.h));
    rowCells_.resize(std::size_t(size_.h));
    for (int y = 0; y < size_.h; ++y) rowStart_[std::size_t(y)] = std::size_t(y) * std::size_t(size_.w);
}

void TtyShadow::scroll(int top, int bottom, int left, int right, int dy, const Cell* exposed) {
    top = std::max(top, 0);
    bottom = std::min(bottom, size_.h);
    left = std::max(left, 0);
    right = std::min(right, size_.w);
    if (dy == 0 || bottom - top <= 0 || right - left <= 0) return;
    const Cell fill = exposed ? *exposed : kUnknown;
    // A move by the region's height or more keeps nothing: rows is then the whole height, the
    // rotation changes nothing and every row is filled.
    int rows = std::min(std::abs(dy), bottom - top);
    int filledFrom = dy > 0 ? top : bottom - rows;
    // Rows scrolled out of the region come back in at its other end, to be filled.
    auto first = rowStart_.begin() + top, last = rowStart_.begin() + bottom;
    std::rotate(first, dy > 0 ? last - rows : first + rows, last);
    // Between margins the few columns outside stay where they were: each is turned back in
    // place, every cell moved once along the cycles of the turn.
    const int height = bottom - top;
    // After the rotation a row's old cells lie step rows further on, wrapping round. Down by 4 in
    // a height of 6 gives step 4 and gcd 2, so two cycles of three rows: 0 takes from 4, 4 from 2,
    // and 2 gets the cell held from 0.
    const int step = dy > 0 ? rows : height - rows;
    const int cycles = std::gcd(height, step);
    const std::size_t* starts = rowStart_.data() + top;
    const int width = size_.w;
    if (right - left < width) {
        Cell** rowCells = rowCells_.data();
        for (int y = 0; y < height; ++y) rowCells[y] = cells_.data() + starts[y];
        for (int x = 0; x < width; ++x) {
            if (x == left) x = right;
            if (x >= width) break;
            for (int start = 0; start < cycles; ++start) {
                const Cell held = rowCells[start][x];
                int at = start;
                for (;;) {
                    int from = at + step < height ? at + step : at + step - height;
                    if (from == start) break;
                    rowCells[at][x] = rowCells[from][x];
                    at = from;
                }
                rowCells[at][x] = held;
            }
        }
    }
    for (int y = filledFrom; y < filledFrom + rows; ++y) {
        auto row = cells_.begin() + std::ptrdiff_t(index(left, y));
        std::fill(row, row + (right - left), fill);
    }
}

int TtyShadow::differencesAfterScroll(const CellSurface& surface, int x0, int x1, int y0, int y1, int dy) const {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, size_.h); ++y) {
        // A source row off the screen counts as different in every column compared.
        int from = y - dy;
        for (int x = std::max(x0, 0); x < std::min(x1, size_.w); ++x)
            if (from < 0 || from >= size_.h || !looksLike(cells_[index(x, from)], surface.at(x, y))) ++count;
    }
    return count;
}

}  // namespace vx
