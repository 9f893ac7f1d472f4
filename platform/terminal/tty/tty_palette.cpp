#include "tty_palette.h"

#include <array>
#include <cstdlib>

namespace vx {

namespace {

// What we take the 16 terminal colours to look like. They match the window system's own
// 16 colours, so those land exactly. Bright black stands at 0x606060 rather than at
// 0x808080 so that the gray ramp splits where the desktop needs it: 0x000000 black,
// 0x404040 and 0x808080 bright black, 0xC0C0C0 and 0xCCCCCC white, 0xF0F0F0 and up bright
// white. Six grays cannot fit four slots; the two dark grays share one because the desktop
// (0x404040) must stay apart from black window outlines and from the 0xC0C0C0 dialogs,
// and 0x808080 must stay apart from the dialogs it draws shadows and disabled text on.
constexpr std::array<Rgb, 16> kAnsi = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x606060, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int red(Rgb c) { return int(c >> 16) & 0xFF; }
int green(Rgb c) { return int(c >> 8) & 0xFF; }
int blue(Rgb c) { return int(c) & 0xFF; }

long distance(int r0, int g0, int b0, int r1, int g1, int b1) {
    long dr = r0 - r1, dg = g0 - g1, db = b0 - b1;
    return dr * dr + dg * dg + db * db;
}

long distance(Rgb a, Rgb b) { return distance(red(a), green(a), blue(a), red(b), green(b), blue(b)); }

int nearestCubeLevel(int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(kCubeLevels[i] - v) < std::abs(kCubeLevels[best] - v)) best = i;
    return best;
}

int luminance(Rgb c) { return (red(c) * 299 + green(c) * 587 + blue(c) * 114) / 1000; }

}  // namespace

int nearestPalette256(Rgb c) {
    int r = red(c), g = green(c), b = blue(c);
    int ri = nearestCubeLevel(r), gi = nearestCubeLevel(g), bi = nearestCubeLevel(b);
    long cubeDistance = distance(r, g, b, kCubeLevels[ri], kCubeLevels[gi], kCubeLevels[bi]);
    // Gray ramp: 24 steps from 8 to 238.
    int mean = (r + g + b) / 3;
    int step = mean < 8 ? 0 : std::min(23, (mean - 8 + 5) / 10);
    int grayLevel = 8 + 10 * step;
    long grayDistance = distance(r, g, b, grayLevel, grayLevel, grayLevel);
    if (grayDistance < cubeDistance) return 232 + step;
    return 16 + 36 * ri + 6 * gi + bi;
}

int nearestAnsi(Rgb c, int count, int excluded) {
    int best = -1;
    long bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        if (i == excluded) continue;
        long d = distance(c, kAnsi[i]);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

TtyCellColours mapCellColours(TtyColourMode mode, Rgb fg, Rgb bg) {
    TtyCellColours out;
    fg &= 0xFFFFFF;
    bg &= 0xFFFFFF;
    switch (mode) {
        case TtyColourMode::Direct:
            // Direct-colour terminal descriptions keep the values below 8 for the eight
            // palette colours, which a theme may paint anything; nudge them out of there.
            out.fg = int(fg < 8 ? fg | 0x010100 : fg);
            out.bg = int(bg < 8 ? bg | 0x010100 : bg);
            return out;
        case TtyColourMode::Palette256:
            out.fg = nearestPalette256(fg);
            out.bg = nearestPalette256(bg);
            return out;
        case TtyColourMode::Ansi16:
        case TtyColourMode::Ansi8: {
            int count = mode == TtyColourMode::Ansi16 ? 16 : 8;
            out.bg = nearestAnsi(bg, count);
            // Foregrounds may be bright on 8-colour terminals too, through bold.
            out.fg = nearestAnsi(fg, 16);
            // Different colours that collapse into one slot would hide the text: take the
            // next nearest slot for the foreground.
            if (fg != bg && out.fg == out.bg) out.fg = nearestAnsi(fg, 16, out.bg);
            if (mode == TtyColourMode::Ansi8 && out.fg >= 8) {
                out.fg -= 8;
                out.bold = true;
            }
            return out;
        }
        case TtyColourMode::Mono:
            out.reverse = luminance(bg) > luminance(fg);
            return out;
    }
    return out;
}

}  // namespace vx
