/*
 * Holds the screen as one row-major array, so a scroll copies ranges of whole rows;
 * differencesAfterScroll prices a scroll from the cells still in their old places, so it has to
 * run before scroll.
 */
#include "tty_shadow.h"

#include <algorithm>

namespace vx {

void TtyShadow::reset(Size size, bool blanksMatchByBackground) {
    // A negative side would turn into a huge count once cast to size_t.
    size_ = {std::max(size.w, 0), std::max(size.h, 0)};
    blanksMatch_ = blanksMatchByBackground;
    cells_.assign(std::size_t(size_.w) * std::size_t(size_.h), kUnknown);
}

void TtyShadow::scroll(int top, int bottom, int dy, const Cell* exposed) {
    top = std::max(top, 0);
    bottom = std::min(bottom, size_.h);
    if (dy == 0 || bottom - top <= 0) return;
    const Cell fill = exposed ? *exposed : kUnknown;
    auto row = [&](int y) { return cells_.begin() + std::ptrdiff_t(index(0, y)); };
    // Nothing survives a shift this large, and the row arithmetic below would leave the band.
    if (std::abs(dy) >= bottom - top) {
        std::fill(row(top), row(bottom), fill);
    } else if (dy > 0) {
        // Source and destination overlap, so copying runs from the end: with top 2, bottom 10, dy
        // 3, rows 2-6 land on 5-9 and 2-4 are filled.
        std::copy_backward(row(top), row(bottom - dy), row(bottom));
        std::fill(row(top), row(top + dy), fill);
    } else {
        std::copy(row(top - dy), row(bottom), row(top));
        std::fill(row(bottom + dy), row(bottom), fill);
    }
}

int TtyShadow::differencesAfterScroll(const CellSurface& surface, int x0, int x1, int y0, int y1, int dy) const {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, size_.h); ++y) {
        // With dy -2, row 5 is compared with row 7; a source row off the screen counts as
        // different in each column.
        int from = y - dy;
        for (int x = std::max(x0, 0); x < std::min(x1, size_.w); ++x)
            if (from < 0 || from >= size_.h || !looksLike(cells_[index(x, from)], surface.at(x, y))) ++count;
    }
    return count;
}

}  // namespace vx
