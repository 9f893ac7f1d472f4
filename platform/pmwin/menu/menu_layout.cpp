/*
 * Turns a list of menu items into rectangles, one per item and in the same order, so an index
 * names the same item in the list, in the layout and in a hit test. Both layout functions measure
 * text through the font and overwrite a result the caller owns, and itemAt then searches such a
 * rectangle list. Coordinates start at the top left and grow downward, so callers subtract the
 * window's origin before a hit test.
 */
#include "menu_layout.h"

#include <algorithm>

#include "font.h"
#include "menu_items.h"

namespace vx {

namespace {

int barItemWidth(const Font& font, const MenuMetrics& m, const MenuItem& item) {
    // A separator has a fixed width without padding. Other items without text still get the
    // padding on both sides.
    if (isSeparator(item)) return m.barSeparator;
    int label = showsText(item) ? menuTextWidth(font, splitMenuText(item.text).label, true) : 0;
    return label + 2 * m.barPad;
}

}  // namespace

void layoutMenuBar(const Font& font, const MenuMetrics& m, const std::vector<MenuItem>& items, int width,
                   int rowHeight, BarLayout& out) {
    out.items.assign(items.size(), Rect{});
    out.separator = {};
    out.rows = 1;
    int x = 0, row = 0;
    int help = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        // Only the first such item is held back for the right end; a second one takes its place in
        // the row like an ordinary item.
        if ((item.style & MIS_BUTTONSEPARATOR) && help < 0) {
            help = int(i);
            continue;
        }
        int w = barItemWidth(font, m, item);
        // With x at 0 the item stays, so neither a break style nor an item wider than the bar
        // leaves an empty row. For width 100 and items of 60 and 50, the second would end at 110
        // and starts row 1.
        if (x > 0 && (x + w > width || (item.style & (MIS_BREAK | MIS_BREAKSEPARATOR)))) {
            ++row;
            x = 0;
        }
        out.items[i] = Rect::fromSize(x, row * rowHeight, w, rowHeight);
        x += w;
    }
    if (help >= 0) {
        // The help button sits at the right end, behind its separator bar; on a row of its
        // own when the last row has no room for it.
        int w = barItemWidth(font, m, items[std::size_t(help)]);
        if (x > 0 && x + m.barSeparator + w > width) {
            ++row;
            x = 0;
        }
        // Right-aligned unless the row is already too full: with x 120, separator 4, width 300 and
        // w 40, left is max(124, 260) = 260.
        int left = std::max(x + m.barSeparator, width - w);
        out.separator = Rect::fromSize(left - m.barSeparator, row * rowHeight, m.barSeparator, rowHeight);
        out.items[std::size_t(help)] = Rect::fromSize(left, row * rowHeight, w, rowHeight);
    }
    out.rows = row + 1;
}

void layoutPulldown(const Font& font, const MenuMetrics& m, const std::vector<MenuItem>& items,
                    PulldownLayout& out) {
    int labels = 0, shortcuts = 0;
    bool cascades = false;
    for (const MenuItem& item : items) {
        if (!showsText(item)) continue;
        MenuText t = splitMenuText(item.text);
        labels = std::max(labels, menuTextWidth(font, t.label, true));
        shortcuts = std::max(shortcuts, menuTextWidth(font, t.shortcut, false));
        cascades = cascades || opensSubmenu(item);
    }
    out.labelX = m.checkWidth;
    // The gap counts only when some item has a shortcut, so a plain menu is no wider than its
    // labels need.
    out.shortcutRight = m.checkWidth + labels + (shortcuts ? m.shortcutGap + shortcuts : 0);
    int inner = out.shortcutRight + (cascades ? m.arrowWidth : 0) + m.rightPad;
    out.items.assign(items.size(), Rect{});
    int y = m.border + m.inset;
    for (std::size_t i = 0; i < items.size(); ++i) {
        int h = isSeparator(items[i]) ? m.separatorHeight : m.itemHeight;
        out.items[i] = Rect::fromSize(m.border, y, inner, h);
        y += h;
    }
    // After the loop y is the bottom of the last item and already includes the top border and
    // inset, so only the bottom pair is added here.
    out.box = Rect::fromSize(0, 0, inner + 2 * m.border, y + m.inset + m.border);
    out.size = {out.box.width() + m.shadow, out.box.height() + m.shadow};
}

int itemAt(const std::vector<Rect>& items, Point p) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].contains(p.x, p.y)) return int(i);
    return -1;
}

}  // namespace vx
