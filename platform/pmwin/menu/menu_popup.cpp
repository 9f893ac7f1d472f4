// The window of a pull-down: a framed column of items above everything else.
#include <algorithm>

#include "control_paint.h"
#include "menu_items.h"
#include "menu_session.h"

namespace vx {

namespace {

constexpr const char* kPulldownClass = "#menupulldown";

// Ties the window to its session by plain pointer and level number; the session owns the levels
// and destroys the windows in close().
struct PulldownData final : ControlData {
    MenuSession* session = nullptr;
    std::size_t level = 0;
};

// Draws from the session's current items and the layout computed when the level was opened.
void paintPulldown(Desktop& d, Window& w, const MenuSession& s, std::size_t level) {
    ControlPaint paint(d, w);
    Painter& p = paint.painter();
    const MenuLevel& lv = s.level(level);
    const PulldownLayout& layout = lv.layout;
    const Look& look = d.look();
    look.drawPulldownFrame(p, layout.box);
    for (std::size_t i = 0; i < lv.items->size() && i < layout.items.size(); ++i) {
        const MenuItem& item = (*lv.items)[i];
        const Rect& r = layout.items[i];
        if (isSeparator(item)) {
            // A separator is drawn across the whole box, frame columns included, while other items
            // keep to their own rectangle inside the frame.
            look.drawPulldownSeparator(p, {layout.box.x0, r.y0, layout.box.x1, r.y1});
            continue;
        }
        MenuItemLook il;
        if (showsText(item)) {
            MenuText t = splitMenuText(item.text);
            il.label = t.label;
            il.shortcut = t.shortcut;
        }
        il.highlighted = lv.highlight == int(i);
        il.enabled = !(item.attribute & MIA_DISABLED);
        il.checked = (item.attribute & MIA_CHECKED) != 0;
        il.cascade = opensSubmenu(item);
        il.labelX = layout.labelX;
        il.shortcutRight = layout.shortcutRight;
        look.drawPulldownItem(p, r, il);
    }
}

MRESULT EXPENTRY pulldownWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* pd = w->controlAs<PulldownData>();
    // A screen of another size leaves the menu where it no longer belongs: close it.
    if (msg == WM_SYSVALUECHANGED && pd && pd->session && SHORT1FROMMP(mp1) == SV_CXSCREEN) pd->session->end();
    if (msg == WM_PAINT) {
        // The level is checked against the depth because closeAbove() drops a level before it
        // destroys the window; a paint arriving in between must not index past the end.
        if (pd && pd->session && !pd->session->done() && pd->level < pd->session->depth()) {
            paintPulldown(d, *w, *pd->session, pd->level);
        } else {
            WinDefWindowProc(hwnd, msg, mp1, mp2);
        }
        return 0;
    }
    // Other messages are answered with 0 and get no default processing.
    return 0;
}

}  // namespace

HWND createPulldownWindow(Desktop& d, MenuSession& s, std::size_t level, HWND owner, const Rect& screen) {
    if (!d.findClass(kPulldownClass)) d.registerClass({kPulldownClass, pulldownWindowProc, 0, 0});
    const Rect at = surfaceToApi(d.surface().bounds(), screen);
    // The window is created without the visible style and shown only after its data is attached,
    // so its first visible paint can find the session. The caller must already have pushed the
    // level, as painting reads it.
    HWND h = d.createWindow(HWND_DESKTOP, kPulldownClass, "", 0, at.x0, at.y0, screen.width(), screen.height(), owner,
                            HWND_TOP, 0, nullptr);
    Window* w = d.find(h);
    if (!w) return 0;
    auto data = std::make_unique<PulldownData>();
    data->session = &s;
    data->level = level;
    w->control = std::move(data);
    d.setWindowPos(*w, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER);
    return h;
}

// Picks the preferred side, flips or shifts when the screen is too small there, then clamps.
// Beside an anchor spanning x 500 to 600 on a screen 640 wide, a menu 120 wide would end at 720,
// so it flips to x = 500 - 120 = 380.
Point placePulldown(Size screen, Size size, const Rect& anchor, bool beside) {
    Point p = beside ? Point{anchor.x1, anchor.y0} : Point{anchor.x0, anchor.y1};
    if (p.x + size.w > screen.w) p.x = beside ? anchor.x0 - size.w : screen.w - size.w;
    if (p.y + size.h > screen.h) p.y = beside ? screen.h - size.h : anchor.y0 - size.h;
    // Catches a flip above the anchor that ran off the top: the menu then rests on the bottom
    // edge. If it is taller than the screen, the final clamp puts it at 0, so its start stays
    // visible.
    if (p.y + size.h > screen.h || p.y < 0) p.y = screen.h - size.h;
    return {std::max(0, p.x), std::max(0, p.y)};
}

}  // namespace vx
