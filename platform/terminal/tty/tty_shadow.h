#pragma once
// What the terminal shows, cell by cell, as far as the presenter knows: a present writes only
// the cells that differ from it, and rows the terminal scrolls are scrolled here alike.
#include <vector>

#include "cell_surface.h"

namespace vx {

class TtyShadow {
public:
    // Every cell unknown, so that the next present writes each one. Where `blanksMatchByBackground`,
    // blanks of one background look alike whatever their foreground (colour terminals).
    void reset(Size size, bool blanksMatchByBackground);
    Size size() const { return size_; }

    // Row y's cells, for a caller that goes along it.
    Cell* row(int y) { return cells_.data() + rowStart_[std::size_t(y)]; }
    // Whether a cell the terminal shows as `shown` shows `cell`.
    bool looksLike(const Cell& shown, const Cell& cell) const {
        return shown.ch == cell.ch && shown.bg == cell.bg && shown.underline == cell.underline &&
               (shown.fg == cell.fg || (blanksMatch_ && cell.ch == U' ' && !cell.underline));
    }
    // Rows [top, bottom) move by dy, down when positive, between columns [left, right), as
    // the terminal's scrolling region does; the rows it leaves behind hold `exposed`, or
    // nothing known when that is null.
    void scroll(int top, int bottom, int left, int right, int dy, const Cell* exposed);
    // How many cells of `columns` in rows [y0, y1) would differ from `surface` after the rows
    // came from dy rows above (below when negative).
    int differencesAfterScroll(const CellSurface& surface, int x0, int x1, int y0, int y1, int dy) const;

private:
    // No surface holds it: code points end at 0x10FFFF.
    static constexpr Cell kUnknown{char32_t(0xFFFFFFFF), 0, 0, false};
    std::size_t index(int x, int y) const { return rowStart_[std::size_t(y)] + std::size_t(x); }
    Size size_;
    bool blanksMatch_ = false;
    std::vector<Cell> cells_;
    // Where each row's cells begin: a scroll reorders the rows, not their cells.
    std::vector<std::size_t> rowStart_;
    std::vector<Cell*> rowCells_;  // a scrolled region's rows, while its outside columns turn back
};

}  // namespace vx
