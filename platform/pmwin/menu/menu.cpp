// The menu bar control, its messages, and the ways into menu mode.
#include "control_paint.h"
#include "menu.h"

#include <cstring>

#include "frame.h"
#include "menu_bar.h"
#include "menu_items.h"
#include "menu_session.h"

namespace vx {

namespace {

// Painting and barLayout both take their metrics from here, so the label padding drawn is the
// padding the layout allowed for.
MenuMetrics metricsOf(Desktop& d) {
    return d.look().menuMetrics(d.font().info(), int(d.sysValues().get(SV_CYMENU)));
}

void paintBar(Desktop& d, Window& w, MenuBarData& m) {
    ControlPaint paint(d, w);
    Painter& p = paint.painter();
    const Look& look = d.look();
    look.drawMenuBar(p);
    // layout.items runs parallel to m.items: the rectangle at index i belongs to the item at index
    // i.
    const BarLayout& layout = barLayout(d, m, w.cx);
    const int pad = metricsOf(d).barPad;
    // Outside menu mode this is -1, which equals no item's index, so nothing is highlighted.
    const int highlight = m.session ? m.session->barHighlight() : -1;
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        const MenuItem& item = m.items[i];
        const Rect& r = layout.items[i];
        if (r.empty()) continue;
        if (isSeparator(item)) {
            look.drawMenuBarSeparator(p, r);
            continue;
        }
        MenuItemLook il;
        // Bitmap and owner-drawn items keep an empty label but still go through drawMenuBarItem,
        // which paints their highlight.
        if (showsText(item)) il.label = splitMenuText(item.text).label;
        il.highlighted = highlight == int(i);
        il.enabled = !(item.attribute & MIA_DISABLED);
        il.labelX = pad;
        look.drawMenuBarItem(p, r, il);
    }
    if (!layout.separator.empty()) look.drawMenuBarSeparator(p, layout.separator);
}

// Menu mode on a bar, entered at an item or by a mouse press (`press` set).
void trackBar(Desktop& d, HWND bar, int item, bool openPulldown, USHORT press) {
    Window* w = d.find(bar);
    if (!w) return;
    // The session lives only for this call. Its owner is the bar's owner window, or the parent
    // where there is none.
    MenuSession s(d, w->owner ? w->owner : w->parent, bar, nullptr);
    // A press hands over the mouse message itself, and `item` and `openPulldown` are then ignored.
    if (press)
        s.press(press);
    else
        s.enterBar(item, openPulldown);
    s.run();
}

// Something about the items changed: the bar and any open pull-down show it.
void itemsChanged(Desktop& d, Window& w, MenuBarData& m, bool sizes) {
    if (sizes) {
        // Marked before the frame is laid out: a menuBarHeight call made during that layout must
        // measure the new items, not return the kept rows.
        m.layoutStale = true;
        if (frameData(d, w.parent)) layoutFrame(d, w.parent);
    }
    d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false);
    if (m.session) m.session->repaint();
}

MRESULT itemMessage(Desktop& d, Window& w, MenuBarData& m, USHORT msg, MPARAM mp1, MPARAM mp2) {
    const USHORT id = SHORT1FROMMP(mp1);
    switch (msg) {
        case MM_SETITEMATTR: {
            // The high half of mp1 chooses whether submenus are searched as well.
            MenuItem* item = findMenuItem(m.items, id, SHORT2FROMMP(mp1) != 0);
            if (!item) return MRFROMSHORT(FALSE);
            const USHORT mask = SHORT1FROMMP(mp2), value = SHORT2FROMMP(mp2);
            // Only bits in the mask change: attribute 0110 with mask 0011 and value 0001 becomes
            // 0101.
            item->attribute = USHORT((item->attribute & ~mask) | (value & mask));
            itemsChanged(d, w, m, false);
            return MRFROMSHORT(TRUE);
        }
        case MM_QUERYITEMATTR: {
            MenuItem* item = findMenuItem(m.items, id, SHORT2FROMMP(mp1) != 0);
            // An unknown id also answers 0, just like an item with none of the asked bits set.
            return MRFROMSHORT(item ? item->attribute & SHORT1FROMMP(mp2) : 0);
        }
        case MM_QUERYITEMCOUNT:
            // Counts the bar's own items, not those in submenus.
            return MRFROMSHORT(m.items.size());
        case MM_SETITEMTEXT: {
            MenuItem* item = findMenuItem(m.items, id, true);
            if (!item || !mp2) return MRFROMSHORT(FALSE);
            // The string is copied into the item, so the sender may reuse its buffer. A null
            // pointer has been refused above, and the text must end in a zero byte.
            item->text = static_cast<const char*>(PVOIDFROMMP(mp2));
            itemsChanged(d, w, m, true);
            return MRFROMSHORT(TRUE);
        }
        case MM_QUERYITEMTEXTLENGTH: {
            MenuItem* item = findMenuItem(m.items, id, true);
            return MRFROMSHORT(item ? item->text.size() : 0);
        }
        case MM_QUERYITEMTEXT: {
            MenuItem* item = findMenuItem(m.items, id, true);
            auto* out = static_cast<char*>(PVOIDFROMMP(mp2));
            // The room includes the terminating zero. With room for 3, "Open" is cut to "Op" plus
            // the zero, and the reply is 2; with no room nothing is written.
            const std::size_t room = SHORT2FROMMP(mp1);
            if (!item || !out || room == 0) return MRFROMSHORT(0);
            std::size_t n = std::min(item->text.size(), room - 1);
            std::memcpy(out, item->text.data(), n);
            out[n] = 0;
            return MRFROMSHORT(n);
        }
        default:
            return 0;
    }
}

}  // namespace

MenuBarData* menuBarData(Desktop& d, HWND bar) {
    Window* w = d.find(bar);
    return w ? w->controlAs<MenuBarData>() : nullptr;
}

// The result refers to m.layout itself, so a later call with another width rewrites what an
// earlier caller still holds. The stale flag starts set, which forces the first computation.
const BarLayout& barLayout(Desktop& d, MenuBarData& m, int width) {
    const int rowHeight = int(d.sysValues().get(SV_CYMENU));
    if (m.layoutStale || width != m.layoutWidth || rowHeight != m.layoutRowHeight) {
        layoutMenuBar(d.font(), metricsOf(d), m.items, width, rowHeight, m.layout);
        m.layoutWidth = width;
        m.layoutRowHeight = rowHeight;
        m.layoutStale = false;
    }
    return m.layout;
}

HWND createMenuBar(Desktop& d, HWND frame, std::vector<MenuItem> items) {
    // A frame keeps one menu bar. The old one goes first, so that a search for FID_MENU finds the
    // new window.
    if (HWND old = d.childWithId(frame, FID_MENU)) d.destroyWindow(old);
    HWND h = d.createWindow(frame, "#menu", "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_MENU, nullptr);
    MenuBarData* m = menuBarData(d, h);
    if (!m) return h;
    // The items must be in place before the frame is laid out, because the number of rows, and so
    // the bar's height, depends on them.
    m->items = std::move(items);
    if (frameData(d, frame)) layoutFrame(d, frame);
    return h;
}

void trackPopupMenu(Desktop& d, HWND owner, const std::vector<MenuItem>& items, Point screenTopLeft) {
    if (!d.find(owner) || items.empty()) return;
    // The session is given the address of the caller's vector, which must stay alive and unchanged
    // until run() returns.
    MenuSession s(d, owner, 0, &items);
    s.openPopup(screenTopLeft);
    s.run();
}

int menuBarHeight(Desktop& d, HWND menu, int width) {
    const int rowHeight = int(d.sysValues().get(SV_CYMENU));
    MenuBarData* m = menuBarData(d, menu);
    // Items that wrap add whole rows: three rows at a row height of 20 need 60. Without menu data
    // one row is assumed.
    return m ? barLayout(d, *m, width).rows * rowHeight : rowHeight;
}

bool menuBarKey(Desktop& d, HWND menu, USHORT mnemonic) {
    Window* w = d.find(menu);
    MenuBarData* m = menuBarData(d, menu);
    if (!w || !m || !d.isShowing(*w) || !w->enabled()) return false;
    // A menu key during menu mode leaves it, and counts as taken.
    if (m->session) {
        m->session->end();
        return true;
    }
    // Without a mnemonic the first choosable item is entered with its pull-down closed; with one,
    // the matching item opens at once. No match returns false, leaving the key to the caller.
    const int item = mnemonic ? itemWithMnemonic(m->items, (unsigned char)mnemonic) : nextChoosable(m->items, -1, 1);
    if (item < 0) return false;
    trackBar(d, menu, item, mnemonic != 0, 0);
    return true;
}

MRESULT EXPENTRY menuWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    // Null until WM_CREATE has attached the data, so the cases below test it before use.
    MenuBarData* m = w->controlAs<MenuBarData>();
    switch (msg) {
        case WM_CREATE:
            w->control = std::make_unique<MenuBarData>();
            return 0;
        case WM_DESTROY:
            // The session is told to end while the bar's data, which it reports its highlight for,
            // still exists.
            if (m && m->session) m->session->end();
            return 0;
        case WM_PAINT:
            if (m) {
                paintBar(d, *w, *m);
            } else {
                WinDefWindowProc(hwnd, msg, mp1, mp2);
            }
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            // No item is named here, since the session works from the press. A click during menu
            // mode starts no second session.
            if (m && !m->session && w->enabled()) trackBar(d, hwnd, -1, false, msg);
            return 0;
        case MM_STARTMENUMODE:
            if (!m || m->session || !d.isShowing(*w)) return MRFROMSHORT(FALSE);
            // trackBar runs the whole session, so the sender gets its TRUE only after that call
            // returns.
            trackBar(d, hwnd, nextChoosable(m->items, -1, 1), SHORT1FROMMP(mp1) != 0, 0);
            return MRFROMSHORT(TRUE);
        case MM_ENDMENUMODE:
            if (m && m->session) m->session->end();
            return MRFROMSHORT(TRUE);
        case MM_SETITEMATTR:
        case MM_QUERYITEMATTR:
        case MM_QUERYITEMCOUNT:
        case MM_SETITEMTEXT:
        case MM_QUERYITEMTEXTLENGTH:
        case MM_QUERYITEMTEXT:
            return m ? itemMessage(d, *w, *m, msg, mp1, mp2) : 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
