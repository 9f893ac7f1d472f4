// Where the entry field's text and cursor go, and its painting.
#include <algorithm>

#include "control_paint.h"
#include "entry_field.h"

namespace vx {

namespace {

int advanceOf(const Desktop& d, char c) { return d.font().advance(static_cast<unsigned char>(c)); }

int widthOf(const Desktop& d, std::string_view s) {
    int w = 0;
    for (char c : s) w += advanceOf(d, c);
    return w;
}

// The text cursor is as wide as a border, the way the window system makes it by default.
int cursorWidth(Desktop& d) { return std::max(1, int(d.sysValues().get(SV_CXBORDER))); }

}  // namespace

Rect entryTextArea(Desktop& d, const Window& w) {
    return d.look().entryFieldTextArea({0, 0, w.cx, w.cy}, d.font().info(), (w.style & ES_MARGIN) != 0);
}

void keepCursorInSight(Desktop& d, const Window& w, EntryFieldData& e) {
    const std::string& t = w.text;
    int size = int(t.size());
    e.cursor = std::clamp(e.cursor, 0, size);
    e.anchor = std::clamp(e.anchor, 0, size);
    if (!(w.style & ES_AUTOSCROLL)) {
        e.first = 0;
        return;
    }
    e.first = std::clamp(e.first, 0, e.cursor);
    int room = entryTextArea(d, w).width() - cursorWidth(d);
    int before = widthOf(d, std::string_view(t).substr(e.first, e.cursor - e.first));
    while (e.first < e.cursor && before > room) before -= advanceOf(d, t[e.first++]);
    // Text that was scrolled out on the left comes back when the rest no longer fills the field.
    int rest = widthOf(d, std::string_view(t).substr(e.first));
    while (e.first > 0 && rest + advanceOf(d, t[e.first - 1]) <= room) rest += advanceOf(d, t[--e.first]);
}

int insertionPointAt(Desktop& d, const Window& w, const EntryFieldData& e, int x) {
    const std::string& t = w.text;
    int at = x - entryTextArea(d, w).x0;
    if (at < 0) return std::max(0, e.first - 1);
    int pos = 0;
    for (int i = e.first; i < int(t.size()); ++i) {
        int adv = advanceOf(d, t[std::size_t(i)]);
        // Left of a character's middle puts the cursor before it.
        if (2 * at < 2 * pos + adv) return i;
        pos += adv;
    }
    return int(t.size());
}

void placeTextCursor(Desktop& d, const Window& w, const EntryFieldData& e, bool create) {
    Rect a = entryTextArea(d, w);
    int x = a.x0 + widthOf(d, std::string_view(w.text).substr(e.first, std::max(0, e.cursor - e.first)));
    x = std::min(x, std::max(a.x0, a.x1 - cursorWidth(d)));
    // The cursor service counts y up from the window's bottom.
    int y = w.cy - a.y1;
    TextCursor& c = d.cursor();
    if (create) {
        c.create(d, w.hwnd, x, y, 0, a.height());
        c.show(d, w.hwnd, true);
    } else if (c.window() == w.hwnd) {
        c.move(d, x, y);
    }
}

bool fitsInSight(Desktop& d, const Window& w, int extraAdvance) {
    return widthOf(d, w.text) + extraAdvance + cursorWidth(d) <= entryTextArea(d, w).width();
}

void paintEntryField(Desktop& d, Window& w, const EntryFieldData& e) {
    ControlPaint paint(d, w);
    std::string_view shown = std::string_view(w.text).substr(std::min<std::size_t>(e.first, w.text.size()));
    EntryFieldLook look;
    look.text = shown;
    look.margin = (w.style & ES_MARGIN) != 0;
    look.enabled = w.enabled();
    look.moreLeft = e.first > 0;
    look.moreRight = widthOf(d, shown) > entryTextArea(d, w).width();
    // The selection shows while the field has the focus, where the user works on it.
    if (d.focus() == w.hwnd && e.selLast() > e.first) {
        look.selFirst = std::size_t(std::max(0, e.selFirst() - e.first));
        look.selLast = std::size_t(e.selLast() - e.first);
    }
    d.look().drawEntryField(paint.painter(), look);
}

}  // namespace vx
