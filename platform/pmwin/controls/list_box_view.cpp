// Where the list box's rows and scroll bar go, and its painting.
#include <algorithm>

#include "control_paint.h"
#include "list_box.h"
#include "scroll_bar.h"

namespace vx {

namespace {

// Works out the rows from the box's size, border, font and visible scroll bar at every call and
// stores none of it, so hit testing, invalidating, scrolling and painting agree on where an item
// is. The stored scroll state is b.top, which updateListScrollBar and scrollListTo clamp to the
// range up to maxTopIndex and pass on to the bar. After a change of the items or the size,
// updateListScrollBar has to run before rows are computed, since showing or hiding the bar changes
// their width.
bool scrollBarShown(Desktop& d, const ListBoxData& b) {
    const Window* bar = d.find(b.scrollBar);
    return bar && bar->visible();
}

int scrollBarWidth(Desktop& d) { return int(d.sysValues().get(SV_CXVSCROLL)); }

}  // namespace

ListBoxLayout listBoxLayout(Desktop& d, const Window& w, const ListBoxData& b) {
    ListBoxLayout l;
    int border = d.look().listBoxBorder();
    int right = w.cx - border - (scrollBarShown(d, b) ? scrollBarWidth(d) : 0);
    // The far edges never come before the near ones, so a box smaller than its borders gets an
    // empty area, not a reversed one.
    l.items = {border, border, std::max(border, right), std::max(border, w.cy - border)};
    // At least 1, because row heights are divided by.
    l.rowHeight = std::max(1, d.font().info().maxBaselineExt);
    // Rounds down: a height of 96 with rows of 18 gives 5 rows and leaves 6 pixels over.
    l.rows = l.items.height() / l.rowHeight;
    return l;
}

int maxTopIndex(const ListBoxData& b, const ListBoxLayout& l) {
    // 10 items in 4 rows give 6, and 3 items give 0. Without a whole row one is assumed, so the
    // last item can still be the top.
    return std::max(0, b.items.count() - std::max(1, l.rows));
}

int listItemAt(Desktop& d, const Window& w, const ListBoxData& b, int x, int y) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    if (!l.items.contains(x, y)) return LIT_NONE;
    // With the area starting at 2 and rows of 18, y 60 is row 3; with a top of 5 that is item 8.
    int row = (y - l.items.y0) / l.rowHeight;
    int index = b.top + row;
    // The strip below the last whole row and rows past the last item hit nothing.
    return row < l.rows && index < b.items.count() ? index : LIT_NONE;
}

Rect listItemRect(Desktop& d, const Window& w, const ListBoxData& b, int index) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    int row = index - b.top;
    // The index is not checked against the count, so the first row of an empty list still has a
    // rectangle.
    if (index < 0 || row < 0 || row >= l.rows) return {};
    int y = l.items.y0 + row * l.rowHeight;
    return {l.items.x0, y, l.items.x1, y + l.rowHeight};
}

void updateListScrollBar(Desktop& d, Window& w, ListBoxData& b) {
    Window* bar = d.find(b.scrollBar);
    if (!bar) return;
    // Whether the rows fit does not depend on the bar, which only takes width.
    ListBoxLayout l = listBoxLayout(d, w, b);
    bool needed = b.items.count() > l.rows;
    int border = d.look().listBoxBorder(), width = scrollBarWidth(d);
    int x = w.cx - border - width, height = std::max(0, w.cy - 2 * border);
    if (bar->x != x || bar->y != border || bar->cx != width || bar->cy != height)
        d.setWindowPos(*bar, 0, x, border, width, height, SWP_MOVE | SWP_SIZE);
    if (needed != bar->visible()) {
        // Without SWP_MOVE and SWP_SIZE the zeros are ignored and the bar keeps its place.
        d.setWindowPos(*bar, 0, 0, 0, 0, 0, needed ? SWP_SHOW : SWP_HIDE);
        d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false);
        l = listBoxLayout(d, w, b);
    }
    // Fewer items or a taller box can leave the top too far down: with 4 rows, going from 10 items
    // to 8 lowers a top of 6 to 4. The bar is sent the clamped value.
    b.top = std::clamp(b.top, 0, maxTopIndex(b, l));
    if (auto* s = bar->controlAs<ScrollBarData>()) s->visibleUnits = std::max(1, l.rows);
    if (needed) d.send(b.scrollBar, SBM_SETSCROLLBAR, MPFROMSHORT(b.top), MPFROM2SHORT(0, maxTopIndex(b, l)));
}

void scrollListTo(Desktop& d, Window& w, ListBoxData& b, int top) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    top = std::clamp(top, 0, maxTopIndex(b, l));
    // Scrolling against either end stops here, with no repaint and no message to the bar.
    if (top == b.top) return;
    b.top = top;
    d.invalidate(w, Region(l.items), false);
    if (d.find(b.scrollBar)) d.send(b.scrollBar, SBM_SETPOS, MPFROMSHORT(top), 0);
}

void scrollListIntoView(Desktop& d, Window& w, ListBoxData& b, int index) {
    if (index < 0 || index >= b.items.count()) return;
    ListBoxLayout l = listBoxLayout(d, w, b);
    int rows = std::max(1, l.rows);
    if (index < b.top)
        scrollListTo(d, w, b, index);
    else if (index >= b.top + rows)
        scrollListTo(d, w, b, index - rows + 1);
}

void invalidateListItem(Desktop& d, Window& w, ListBoxData& b, int index) {
    Rect r = listItemRect(d, w, b, index);
    if (!r.empty()) d.invalidate(w, Region(r), false);
}

void invalidateListFrom(Desktop& d, Window& w, ListBoxData& b, int index) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    // A change above the top shifts every row in sight, so repainting then starts at the first
    // row.
    int row = std::max(0, index - b.top);
    if (row >= l.rows) return;
    Rect r{l.items.x0, l.items.y0 + row * l.rowHeight, l.items.x1, l.items.y1};
    d.invalidate(w, Region(r), false);
}

void paintListBox(Desktop& d, Window& w, ListBoxData& b) {
    ListBoxLayout l = listBoxLayout(d, w, b);
    ControlPaint paint(d, w);
    Painter& p = paint.painter();
    const Look& look = d.look();
    look.drawListBoxFrame(p);
    bool focused = d.focus() == w.hwnd;
    // The item the keys work on: the selection, or the first row while there is none.
    int cursored = b.selected != LIT_NONE ? b.selected : b.top;
    const Rect& updated = paint.updated();
    // Only whole rows show an item; what is left below them is background.
    int below = l.items.y0 + l.rows * l.rowHeight;
    if (below < l.items.y1) look.drawListBoxBackground(p, {l.items.x0, below, l.items.x1, l.items.y1});
    for (int row = 0; row < l.rows; ++row) {
        int y = l.items.y0 + row * l.rowHeight;
        Rect r{l.items.x0, y, l.items.x1, y + l.rowHeight};
        // Rows outside the update area are skipped, so a change of selection redraws just the rows
        // it invalidated.
        if (!r.intersects(updated)) continue;
        int index = b.top + row;
        if (index >= b.items.count()) {
            look.drawListBoxBackground(p, r);
            continue;
        }
        ListItemLook item;
        item.text = b.items.text(index);
        item.selected = index == b.selected;
        item.cursored = index == cursored;
        item.focused = focused;
        look.drawListBoxItem(p, r, item);
    }
}

}  // namespace vx
