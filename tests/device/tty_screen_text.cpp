/*
 * Turns a surface and a terminal screen into rows of text in one notation, so that a test can
 * compare them as plain strings. expectedScreen and shownScreen must build a cell in the same way,
 * so a change to the notation in one has to be made in the other.
 */
#include "tty_screen_text.h"

namespace vx::test {

// With colours, a bold 'a' with foreground 15 on background 4 gives "a/4/15b ", and "a/4/15b_ "
// when underlined.
std::vector<std::string> expectedScreen(const CellSurface& s, TtyColourMode mode, bool underlines) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.size().h; ++y) {
        std::string row;
        for (int x = 0; x < s.size().w; ++x) {
            const Cell& c = s.at(x, y);
            TtyCellColours colours = mapCellColours(mode, c.fg, c.bg);
            bool underline = c.underline && underlines;
            // A space shows its foreground only through an underline, so without one the
            // foreground is left out and cannot cause a difference.
            bool blank = c.ch == U' ' && !underline;
            appendUtf8(row, c.ch);
            if (mode == TtyColourMode::Mono)
                row += colours.reverse ? "r" : "";
            else
                row += "/" + std::to_string(colours.bg) +
                       (blank ? "" : "/" + std::to_string(colours.fg) + (colours.bold ? "b" : ""));
            row += underline ? "_ " : " ";
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> shownScreen(const PtySession& pty, Size size, TtyColourMode mode) {
    auto index = [&](VTermColor colour) { return pty.colourName(colour).substr(1); };
    std::vector<std::string> rows;
    for (int y = 0; y < size.h; ++y) {
        std::string row;
        for (int x = 0; x < size.w; ++x) {
            VTermScreenCell c = pty.cell(x, y);
            // A cell with no character reads as a space, to match a blank of the surface.
            char32_t ch = c.chars[0] ? char32_t(c.chars[0]) : U' ';
            bool blank = ch == U' ' && !c.attrs.underline;
            appendUtf8(row, ch);
            if (mode == TtyColourMode::Mono)
                row += c.attrs.reverse ? "r" : "";
            else
                row += "/" + index(c.bg) + (blank ? "" : "/" + index(c.fg) + (c.attrs.bold ? "b" : ""));
            row += c.attrs.underline ? "_ " : " ";
        }
        rows.push_back(row);
    }
    return rows;
}

// A wanted row that is missing from the shown ones counts as different and is printed as empty.
std::string differentRows(const std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
    std::string out;
    for (std::size_t y = 0; y < wanted.size(); ++y)
        if (y >= shown.size() || shown[y] != wanted[y])
            out += "\nrow " + std::to_string(y) + " shows  " + (y < shown.size() ? shown[y] : "") + "\n       wanted " +
                   wanted[y];
    return out;
}

}  // namespace vx::test
