// The raster look's message box icons, drawn by code for a 32-pixel square and for larger
// squares at their size: a question mark on a navy disc, an exclamation mark in a yellow
// triangle, an "i" on a white disc and a red stop sign.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "look_raster.h"

namespace vx {

using namespace raster;

namespace {

constexpr Rgb kYellow = 0xFFFF00, kRed = 0xFF0000, kDarkRed = 0x800000;

// The icon's square, and how many pixels one pixel of the 32-pixel design takes in it: one in
// smaller squares, whose outlines and masks stay a pixel fine.
struct IconBox {
    int x0, y0, n;
    double unit;
    double cx() const { return x0 + n / 2.0; }
    double cy() const { return y0 + n / 2.0; }
};

// Halves away from zero, as lround does; here, so that the program needs no libm for it.
int nearest(double v) { return v < 0 ? -int(-v + 0.5) : int(v + 0.5); }

// One row of a shape, from the centre out by `half` on both sides.
void span(Painter& p, const IconBox& b, int y, double half, Rgb c) {
    if (half <= 0) return;
    int x0 = nearest(b.cx() - half), x1 = nearest(b.cx() + half);
    p.fill({x0, y, x1, y + 1}, c);
}

void disc(Painter& p, const IconBox& b, double inset, Rgb c) {
    double r = b.n / 2.0 - inset * b.unit;
    for (int y = b.y0; y < b.y0 + b.n; ++y) {
        double dy = y + 0.5 - b.cy();
        if (std::abs(dy) < r) span(p, b, y, std::sqrt(r * r - dy * dy), c);
    }
}

// A triangle standing on its base, its tip at the top; `inset` moves every edge inwards.
void standingTriangle(Painter& p, const IconBox& b, double inset, Rgb c) {
    inset *= b.unit;
    double top = b.y0 + b.unit, bottom = b.y0 + b.n - b.unit, slope = (b.n / 2.0) / (bottom - top);
    double sideShift = inset * std::sqrt(1 + slope * slope);
    for (int y = b.y0; y < int(bottom - inset); ++y) span(p, b, y, (y + 1 - top) * slope - sideShift, c);
}

// An octagon whose slanted sides cut 30% of each side; `inset` moves every edge inwards.
void octagon(Painter& p, const IconBox& b, double inset, Rgb c) {
    inset *= b.unit;
    double half = b.n / 2.0 - inset, diagonal = b.n - 0.3 * b.n - inset * std::sqrt(2.0);
    for (int y = b.y0; y < b.y0 + b.n; ++y) {
        double dy = std::abs(y + 0.5 - b.cy());
        if (dy < half) span(p, b, y, std::min(half, diagonal - dy - 0.5), c);
    }
}

// Cells marked '#' in rows of text, the top left at (x, y), each cell `unit` pixels square.
void mask(Painter& p, int x, int y, double unit, std::initializer_list<std::string_view> rows, Rgb c) {
    auto at = [unit](std::size_t cells) { return int(double(cells) * unit); };
    std::size_t r = 0;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size();) {
            std::size_t j = i;
            while (j < row.size() && row[j] == '#') ++j;
            if (j > i) p.fill({x + at(i), y + at(r), x + at(j), y + at(r + 1)}, c);
            i = std::max(j, i + 1);
        }
        ++r;
    }
}

// A mask of the given size in cells, centred on the icon and moved down by `down` cells.
void centredMask(Painter& p, const IconBox& b, int w, int h, int down, std::initializer_list<std::string_view> rows,
                 Rgb c) {
    int width = int(w * b.unit), height = int(h * b.unit);
    mask(p, b.x0 + (b.n - width) / 2, b.y0 + (b.n - height) / 2 + int(down * b.unit), b.unit, rows, c);
}

void question(Painter& p, const IconBox& b) {
    disc(p, b, 0, kDark);
    disc(p, b, 1, kActive);
    centredMask(p, b, 12, 16, 0,
                {"...######...", "..########..", ".####..####.", ".###....###.", "........###.", ".......####.",
                 "......####..", ".....####...", "....####....", "....####....", "....####....", "............",
                 "............", "....####....", "....####....", "....####...."},
                kLight);
}

void warning(Painter& p, const IconBox& b) {
    standingTriangle(p, b, 0, kDark);
    standingTriangle(p, b, 1.5, kYellow);
    centredMask(p, b, 4, 17, 4,
                {".##.", "####", "####", "####", "####", "####", "####", ".##.", ".##.", ".##.", ".##.", "....",
                 "....", ".##.", "####", "####", ".##."},
                kDark);
}

void information(Painter& p, const IconBox& b) {
    disc(p, b, 0, kDark);
    disc(p, b, 1, kLight);
    centredMask(p, b, 8, 14, 0,
                {"..####..", "..####..", "..####..", "........", "........", "#####...", "..####..", "..####..",
                 "..####..", "..####..", "..####..", "..####..", "########", "########"},
                kActive);
}

void stop(Painter& p, const IconBox& b) {
    octagon(p, b, 0, kDarkRed);
    octagon(p, b, 1, kRed);
    octagon(p, b, 2, kLight);
    octagon(p, b, 3, kRed);
    centredMask(p, b, 23, 7, 0,
                {".###..#####..###..####.", "#...#...#...#...#.#...#", "#.......#...#...#.#...#",
                 ".###....#...#...#.####.", "....#...#...#...#.#....", "#...#...#...#...#.#....",
                 ".###....#....###..#...."},
                kLight);
}

}  // namespace

void RasterLook::drawMessageIcon(Painter& p, const Rect& r, MessageIcon icon) const {
    int n = std::min(r.width(), r.height());
    if (n < 8) return;
    IconBox b{r.x0 + (r.width() - n) / 2, r.y0 + (r.height() - n) / 2, n, std::max(1.0, n / 32.0)};
    switch (icon) {
        case MessageIcon::Question: question(p, b); break;
        case MessageIcon::Warning: warning(p, b); break;
        case MessageIcon::Information: information(p, b); break;
        case MessageIcon::Error: stop(p, b); break;
        case MessageIcon::None: break;
    }
}

}  // namespace vx
