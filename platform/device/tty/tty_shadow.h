#pragma once
// What the presenter last handed ncurses, cell by cell: a present hands over only the cells
// that differ from it, and rows the terminal scrolls are scrolled here alike.
#include <vector>

#include "cell_surface.h"

namespace vx {

class TtyShadow {
public:
    // Every cell unknown, so that the next present hands each one over.
    void reset(Size size);
    Size size() const { return size_; }

    // Whether ncurses holds `cell` at (x, y), written with the foreground `shownFg`.
    bool holds(int x, int y, const Cell& cell, Rgb shownFg) const {
        const Cell& s = cells_[index(x, y)];
        return s.ch == cell.ch && s.fg == shownFg && s.bg == cell.bg && s.underline == cell.underline;
    }
    void set(int x, int y, const Cell& cell, Rgb shownFg) { cells_[index(x, y)] = {cell.ch, shownFg, cell.bg, cell.underline}; }
    // Rows [top, bottom) move by dy, down when positive, as the terminal's scrolling region
    // does; the rows it leaves behind are blank in ncurses and unknown here.
    void scroll(int top, int bottom, int dy);
    // How many cells of `columns` in rows [y0, y1) would differ from `surface` after the rows
    // came from dy rows above (below when negative).
    int differencesAfterScroll(const CellSurface& surface, int x0, int x1, int y0, int y1, int dy) const;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(size_.w) + std::size_t(x); }
    Size size_;
    std::vector<Cell> cells_;
};

}  // namespace vx
