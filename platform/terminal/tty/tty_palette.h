#pragma once
// How 0xRRGGBB colours become what a terminal can show. Pure: no terminal is touched here.
#include "geometry.h"

namespace vx {

enum class TtyColourMode {
    Mono,        // no colours: reverse video where the background is the lighter one
    Ansi8,       // 8 backgrounds; bright foregrounds through bold
    Ansi16,
    Palette256,  // the xterm 6x6x6 cube and gray ramp, indexes 16..255
    Direct,      // 24-bit colour as the terminal description's RGB capability defines it
};

struct TtyCellColours {
    int fg = -1;  // a palette index, or 0xRRGGBB in Direct mode; -1 in Mono
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    friend bool operator==(const TtyCellColours&, const TtyCellColours&) = default;
};

TtyCellColours mapCellColours(TtyColourMode mode, Rgb fg, Rgb bg);

// The nearest of the cube and gray ramp (16..255). The first 16 entries are left out on
// purpose: every terminal theme paints them differently.
int nearestPalette256(Rgb c);
// The nearest of the first `count` (8 or 16) terminal colours, skipping `excluded`.
int nearestAnsi(Rgb c, int count, int excluded = -1);

}  // namespace vx
