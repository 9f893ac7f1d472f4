#include "tty_shadow.h"

#include <algorithm>

namespace vx {

void TtyShadow::reset(Size size, bool blanksMatchByBackground) {
    size_ = {std::max(size.w, 0), std::max(size.h, 0)};
    blanksMatch_ = blanksMatchByBackground;
    cells_.assign(std::size_t(size_.w) * std::size_t(size_.h), kUnknown);
    rowStart_.resize(std::size_t(size_.h));
    for (int y = 0; y < size_.h; ++y) rowStart_[std::size_t(y)] = std::size_t(y) * std::size_t(size_.w);
}

void TtyShadow::scroll(int top, int bottom, int dy, const Cell* exposed) {
    top = std::max(top, 0);
    bottom = std::min(bottom, size_.h);
    if (dy == 0 || bottom - top <= 0) return;
    const Cell fill = exposed ? *exposed : kUnknown;
    auto first = rowStart_.begin() + top, last = rowStart_.begin() + bottom;
    int rows = std::min(std::abs(dy), bottom - top);
    // Rows scrolled out of the region come back in at its other end, to be filled.
    std::rotate(first, dy > 0 ? last - rows : first + rows, last);
    int filledFrom = dy > 0 ? top : bottom - rows;
    for (int y = filledFrom; y < filledFrom + rows; ++y) {
        auto row = cells_.begin() + std::ptrdiff_t(rowStart_[std::size_t(y)]);
        std::fill(row, row + size_.w, fill);
    }
}

int TtyShadow::differencesAfterScroll(const CellSurface& surface, int x0, int x1, int y0, int y1, int dy) const {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, size_.h); ++y) {
        int from = y - dy;
        for (int x = std::max(x0, 0); x < std::min(x1, size_.w); ++x)
            if (from < 0 || from >= size_.h || !looksLike(cells_[index(x, from)], surface.at(x, y))) ++count;
    }
    return count;
}

}  // namespace vx
