#include <gtest/gtest.h>

#include <set>

#include "tty_palette.h"

namespace vx {
namespace {

struct PaletteCase {
    Rgb colour;
    int index256;
    int index16;
};

// The window system's grays and its 16 colours, as each kind of terminal shows them.
const PaletteCase kPaletteCases[] = {
    {0x000000, 16, 0},   {0x404040, 238, 8},  {0x808080, 244, 8},  {0xC0C0C0, 250, 7},
    {0xCCCCCC, 252, 7},  {0xF0F0F0, 255, 15}, {0xFFFFFF, 231, 15}, {0x0000FF, 21, 12},
    {0xFF0000, 196, 9},  {0xFF00FF, 201, 13}, {0x00FF00, 46, 10},  {0x00FFFF, 51, 14},
    {0xFFFF00, 226, 11}, {0x000080, 18, 4},   {0x800000, 88, 1},   {0x800080, 90, 5},
    {0x008000, 28, 2},   {0x008080, 30, 6},   {0x808000, 100, 3},
};

TEST(TtyPalette, MapsTheWindowSystemColoursToTheNearestSlot) {
    for (const PaletteCase& c : kPaletteCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        EXPECT_EQ(nearestPalette256(c.colour), c.index256);
        EXPECT_EQ(nearestAnsi(c.colour, 16), c.index16);
    }
}

TEST(TtyPalette, KeepsTheGraysApartOn256Colours) {
    std::set<int> seen;
    for (Rgb gray : {0x000000u, 0x404040u, 0x808080u, 0xC0C0C0u, 0xCCCCCCu, 0xF0F0F0u, 0xFFFFFFu})
        seen.insert(nearestPalette256(gray));
    EXPECT_EQ(seen.size(), 7u);
}

TEST(TtyPalette, CellColoursPerMode) {
    using M = TtyColourMode;
    struct Case {
        M mode;
        Rgb fg, bg;
        TtyCellColours expected;
    };
    const Case cases[] = {
        {M::Direct, 0x123456, 0x404040, {0x123456, 0x404040}},
        // Values below 8 stand for palette slots in direct-colour descriptions.
        {M::Direct, 0x000000, 0x000005, {0x010100, 0x010105}},
        {M::Palette256, 0x000000, 0xC0C0C0, {16, 250}},
        {M::Ansi16, 0x000000, 0xC0C0C0, {0, 7}},
        // Gray text on the desktop: both grays share a slot, so the text takes the next one.
        {M::Ansi16, 0x808080, 0x404040, {7, 8}},
        {M::Ansi16, 0x404040, 0x404040, {8, 8}},
        // Eight colours: bright foregrounds through bold, the desktop goes black.
        {M::Ansi8, 0xFFFFFF, 0x404040, {7, 0, true}},
        {M::Ansi8, 0x000000, 0xC0C0C0, {0, 7}},
        {M::Mono, 0x000000, 0xFFFFFF, {-1, -1, false, true}},
        {M::Mono, 0xFFFFFF, 0x000080, {-1, -1, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << std::hex << c.fg << " on " << c.bg);
        TtyCellColours got = mapCellColours(c.mode, c.fg, c.bg);
        EXPECT_EQ(got.fg, c.expected.fg);
        EXPECT_EQ(got.bg, c.expected.bg);
        EXPECT_EQ(got.bold, c.expected.bold);
        EXPECT_EQ(got.reverse, c.expected.reverse);
    }
}

}  // namespace
}  // namespace vx
