#pragma once
// Where the items of a menu bar and of a pull-down lie, for painting and for hit testing.
#include <vector>

#include "look.h"
#include "menu.h"

namespace vx {

class Font;

struct BarLayout {
    std::vector<Rect> items;  // one per item, in the bar's coordinates (empty for none)
    Rect separator;           // the bar before a button-separator item, or empty
    int rows = 1;
};

// Lays the items out left to right, wrapping to further rows of `rowHeight` when `width` is
// used up; a button-separator item goes to the right end of the last row. Reuses `out`'s storage.
void layoutMenuBar(const Font& font, const MenuMetrics& m, const std::vector<MenuItem>& items, int width,
                   int rowHeight, BarLayout& out);

struct PulldownLayout {
    Size size;                // of the window, shadow included
    Rect box;                 // the framed part
    std::vector<Rect> items;  // one per item, inside the frame
    int labelX = 0;           // from an item's left edge
    int shortcutRight = 0;    // from an item's left edge
};

void layoutPulldown(const Font& font, const MenuMetrics& m, const std::vector<MenuItem>& items,
                    PulldownLayout& out);

// The item under a point in the layout's coordinates, or -1.
int itemAt(const std::vector<Rect>& items, Point p);

}  // namespace vx
