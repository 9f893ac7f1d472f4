// What the writer counts for the way to a cell and for its colours and attributes, by which a
// present plans the order of its runs, is what it then writes, and leaves the pen it says.
#include <gtest/gtest.h>

#include "tty_styles.h"
#include "tty_writer.h"

namespace vx {
namespace {

// An xterm-like description; `vt100` ends the underline with every other attribute and has
// no column or row addressing.
TtyCapabilities capabilitiesOf(bool vt100) {
    TtyCapabilities c;
    c.cursorAddress = TtyParamString("\x1b[%i%p1%d;%p2%dH");
    if (!vt100) {
        c.column = TtyParamString("\x1b[%i%p1%dG");
        c.row = TtyParamString("\x1b[%i%p1%dd");
    }
    c.right = TtyParamString("\x1b[%p1%dC");
    c.foreground = TtyParamString("\x1b[38;5;%p1%dm");
    c.background = TtyParamString("\x1b[48;5;%p1%dm");
    c.left = "\b";
    c.plain = "\x1b(B\x1b[m";
    c.bold = "\x1b[1m";
    c.underline = "\x1b[4m";
    c.noUnderline = vt100 ? "\x1b[m" : "\x1b[24m";
    c.reverse = "\x1b[7m";
    c.underlineEndsAlone = !vt100;
    return c;
}

TEST(TtyWriter, CountsWhatItWritesForEachCell) {
    struct Put {
        int x, y;
        Rgb fg, bg;
        std::uint8_t attrs;
        char ch;  // a space shows only its background
    };
    constexpr Rgb kBlue = 0x000080, kGrey = 0xC0C0C0;
    const Put puts[] = {
        {0, 0, 0xFFFFFF, kBlue, 0, 'a'},          // nothing known: an address, sgr0, both colours
        {1, 0, 0xFFFFFF, kBlue, 0, 'b'},          // nothing but the character
        {2, 0, 0xFFFF00, kBlue, 0, ' '},          // a blank keeps any foreground
        {3, 0, 0xFFFF00, kBlue, 0, 'c'},          // the foreground alone
        {7, 0, 0xFFFF00, kBlue, 0, 'd'},          // a few columns right
        {7, 1, 0xFFFF00, kBlue, TtyBold, 'e'},    // one left and a row down; bold on
        {8, 1, 0xFFFF00, kBlue, 0, 'f'},          // bold off: sgr0, and both colours again
        {9, 1, 0xFFFF00, kBlue, TtyUnderline, 'g'},
        {10, 1, 0xFFFF00, kGrey, 0, ' '},         // underline off, alone or with the rest
        {11, 1, 0x000000, kGrey, 0, 'h'},
        {19, 1, 0x000000, kGrey, TtyReverse, 'i'},  // the last column: where the cursor goes is not known
        {0, 2, 0x000000, kGrey, 0, 'j'},
        {5, 4, 0xFFFFFF, kBlue, TtyBold, ' '},    // boldness changes no blank
        {6, 4, 0xFFFFFF, kBlue, TtyBold, 'k'},
    };
    for (bool vt100 : {false, true}) {
        SCOPED_TRACE(vt100 ? "vt100" : "xterm");
        TtyCapabilities capabilities = capabilitiesOf(vt100);
        TtyStyleCache styles(TtyColourMode::Palette256, capabilities);
        TtyWriter writer(capabilities);
        writer.resize({20, 5});
        writer.forget();
        for (const Put& p : puts) {
            SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
            TtyCellStyle style = styles.style(p.fg, p.bg);
            bool blank = p.ch == ' ';
            int counted = writer.moveCost(writer.cursorX(), writer.cursorY(), p.x, p.y) +
                          writer.penCost(writer.pen(), style, p.attrs, blank);
            TtyPen pen = writer.penAfter(writer.pen(), style, p.attrs, blank);
            std::size_t before = writer.written();
            TtyGlyph glyph;
            glyph.bytes[0] = p.ch;
            glyph.length = 1;
            writer.put(p.x, p.y, style, p.attrs, glyph, blank);
            EXPECT_EQ(int(writer.written() - before) - 1, counted);
            EXPECT_EQ(writer.pen().fg, pen.fg);
            EXPECT_EQ(writer.pen().bg, pen.bg);
            EXPECT_EQ(writer.pen().attrs, pen.attrs);
            EXPECT_TRUE(writer.pen().attrsKnown);
        }
    }
}

}  // namespace
}  // namespace vx
