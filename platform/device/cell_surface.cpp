/*
 * Keeps a grid of character cells in one row-major vector and records what each drawing step
 * changed. Filling, inverting and pasting clip to the bounds first, write the cells and then add
 * the clipped rectangle to the damage, while a move is noted as a move. Writing a single character
 * with put records nothing, so its callers see to the damage. Drawing goes to the surface's own
 * cells, but at() reads through shown_, which may point at lent ones.
 */
#include "cell_surface.h"

namespace vx {

void CellSurface::resize(Size size) {
    size_ = {std::max(size.w, 0), std::max(size.h, 0)};
    cells_.assign(std::size_t(size_.w) * size_.h, Cell{});
    // The assignment may have moved the vector's storage, so the pointer is taken afresh; lent
    // cells stay the ones shown.
    shown_ = lent_ ? lent_ : cells_.data();
    // Old damage may lie outside the new size, so it goes before the whole grid is marked.
    clearDamage();
    damage(bounds());
}

void CellSurface::fill(const Rect& r, Rgb colour) {
    Rect c = r.intersect(bounds());
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) cells_[std::size_t(y) * size_.w + x] = Cell{U' ', colour, colour, false};
    damage(c);
}

void CellSurface::invert(const Rect& r) {
    Rect c = r.intersect(bounds());
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            Cell& cell = cells_[std::size_t(y) * size_.w + x];
            cell.fg ^= 0xFFFFFF;
            cell.bg ^= 0xFFFFFF;
        }
    damage(c);
}

void CellSurface::move(const Rect& src, int dx, int dy) {
    // Clips the source so that the target fits too: on 80 columns with dx = 5 the shifted bounds
    // end at 75, so column 74 is the last one moved and lands on 79.
    Rect s = src.intersect(bounds()).intersect(bounds().translated(-dx, -dy));
    if (s.empty() || (dx == 0 && dy == 0)) return;
    auto copyRow = [&](int y) {
        Cell* from = &cells_[std::size_t(y) * size_.w + s.x0];
        Cell* to = &cells_[std::size_t(y + dy) * size_.w + s.x0 + dx];
        // Source and target may overlap within a row, so cells moving right are copied from the
        // far end.
        if (to < from)
            std::copy(from, from + s.width(), to);
        else
            std::copy_backward(from, from + s.width(), to + s.width());
    };
    // Moving down starts at the bottom row, so that each row is read before another lands on it.
    if (dy > 0)
        for (int y = s.y1 - 1; y >= s.y0; --y) copyRow(y);
    else
        for (int y = s.y0; y < s.y1; ++y) copyRow(y);
    noteMove(s, dx, dy);
}

void CellSurface::put(int x, int y, char32_t ch, Rgb fg, bool underline) {
    if (!bounds().contains(x, y)) return;
    Cell& cell = cells_[std::size_t(y) * size_.w + x];
    cell.ch = ch;
    cell.fg = fg;
    cell.underline = underline;
}

std::string CellSurface::rowText(int y) const {
    std::string s;
    if (y < 0 || y >= size_.h) return s;
    for (int x = 0; x < size_.w; ++x) appendUtf8(s, at(x, y).ch);
    return s;
}

void CellSurface::putCell(Point at, char32_t ch, Rgb fg, Rgb bg) {
    if (!bounds().contains(at.x, at.y)) return;
    // The fill sets the background and records the damage; it also blanks the cell, so the
    // character must follow it.
    fill({at.x, at.y, at.x + 1, at.y + 1}, bg);
    put(at.x, at.y, ch, fg);
}

void CellSurface::underlineCell(Point at) {
    if (!bounds().contains(at.x, at.y)) return;
    Cell c = this->at(at.x, at.y);
    put(at.x, at.y, c.ch, c.fg, true);
    damage({at.x, at.y, at.x + 1, at.y + 1});
}

}  // namespace vx

namespace vx {

std::unique_ptr<Surface> CellSurface::copy(const Rect& r) const {
    Rect c = r.intersect(bounds());
    auto out = std::make_unique<CellSurface>(Size{c.width(), c.height()});
    for (int y = c.y0; y < c.y1; ++y)
        std::copy_n(&cells_[std::size_t(y) * size_.w + c.x0], c.width(),
                    &out->cells_[std::size_t(y - c.y0) * out->size_.w]);
    // The constructor marked the whole new surface as damaged.
    out->clearDamage();
    return out;
}

void CellSurface::paste(const Surface& from, Point at, const Rect& clip) {
    if (from.kind() != Kind::Cells) return;
    const auto& src = static_cast<const CellSurface&>(from);
    Rect c = Rect::fromSize(at.x, at.y, src.size_.w, src.size_.h).intersect(clip).intersect(bounds());
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        std::copy_n(&src.cells_[std::size_t(y - at.y) * src.size_.w + (c.x0 - at.x)], c.width(),
                    &cells_[std::size_t(y) * size_.w + c.x0]);
    damage(c);
}

}  // namespace vx
