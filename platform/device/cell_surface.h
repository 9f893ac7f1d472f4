#pragma once
// A grid of character cells; one cell is one unit of the window system's coordinates.
#include <string>
#include <vector>

#include "cp850.h"
#include "surface.h"

namespace vx {

struct Cell {
    char32_t ch = U' ';
    Rgb fg = 0xFFFFFF;
    Rgb bg = 0x000000;
    bool underline = false;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class CellSurface final : public Surface {
public:
    explicit CellSurface(Size size) {
        recordsMoves_ = true;
        resize(size);
    }

    Kind kind() const override { return Kind::Cells; }
    void resize(Size size) override;
    // A fill blanks the cells and paints their background.
    void fill(const Rect& r, Rgb colour) override;
    void invert(const Rect& r) override;
    void move(const Rect& src, int dx, int dy) override;
    std::unique_ptr<Surface> copy(const Rect& r) const override;
    void paste(const Surface& from, Point at, const Rect& clip) override;
    // A character over a background in one cell, and the underline of the character in a cell.
    void putCell(Point at, char32_t ch, Rgb fg, Rgb bg);
    void underlineCell(Point at);

    CellSurface(const CellSurface&) = delete;
    CellSurface& operator=(const CellSurface&) = delete;

    // Read for every cell a present compares: one load, whether the cells are its own or lent.
    const Cell& at(int x, int y) const { return shown_[std::size_t(y) * size_.w + x]; }
    // Shows `cells` (rows of `size.w`), kept elsewhere, in place of its own: a module's view of
    // the program's screen, read by a present and never drawn into.
    void lend(const Cell* cells, Size size) {
        lent_ = cells;
        shown_ = cells;
        size_ = size;
    }
    // Writes a character in the given colour over the cell's background. Runs of text
    // record their damage once, through damage(), rather than cell by cell.
    void put(int x, int y, char32_t ch, Rgb fg, bool underline = false);
    // The text of one row, as UTF-8, for tests and dumps.
    std::string rowText(int y) const;

private:
    std::vector<Cell> cells_;
    const Cell* lent_ = nullptr;
    const Cell* shown_ = nullptr;  // lent_, or else the first of cells_
};

}  // namespace vx
