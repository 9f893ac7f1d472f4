#pragma once
// Stand-ins for characters a terminal cannot show in its locale (one that is not UTF-8):
// the terminal's own line-drawing set, which ncurses degrades to ASCII where even that
// is missing.
namespace vx {

// The acs_map index ('q' for a horizontal line, 'l' for an upper left corner...) that
// stands in for `ch`, or 0 when there is none.
char acsStandIn(char32_t ch);

}  // namespace vx
