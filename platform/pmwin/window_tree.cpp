/*
 * Creates, destroys, places and hit-tests the desktop's windows, a tree linked by handles in which
 * a window stores its parent's handle and its children, topmost first. A window's position is
 * relative to its parent, and screenRect() walks up to the desktop to place it on the screen.
 * Sending a message can run code that destroys windows, so after a send the handle goes through
 * find() again before the window is used. Painting and hit-testing rely on the same child order:
 * what comes earlier in the list covers what comes later.
 */
#include <algorithm>

#include "desktop.h"

namespace vx {

HWND Desktop::createWindow(HWND parentH, const std::string& className, const std::string& text, ULONG style,
                           int x, int y, int cx, int cy, HWND owner, HWND behind, USHORT id, PVOID ctlData) {
    Window* parent = find(parentH);
    const WindowClass* cls = findClass(className);
    if (!parent || !cls) return 0;
    auto w = std::make_unique<Window>();
    w->parent = parentH;
    // An owner that does not exist is stored as none, and creation goes on.
    w->owner = find(owner) ? owner : 0;
    w->wclass = cls;
    w->proc = cls->proc;
    // Visibility is held back until WM_CREATE and WM_SIZE are done, so the window does not count
    // as showing while it is half set up.
    w->style = style & ~WS_VISIBLE;
    w->id = id;
    w->x = x;
    w->y = y;
    w->cx = std::max(cx, 0);
    w->cy = std::max(cy, 0);
    w->text = text;
    w->data.assign(cls->windowData, 0);
    // Taken before the move below, which leaves w empty.
    Window* win = w.get();
    HWND h = windows_.add(std::move(w));
    win->hwnd = h;
    auto& siblings = parent->children;
    // The default is the front, also when behind is not a sibling. With children A, B, a window
    // placed behind A gives A, new, B.
    auto at = siblings.begin();
    if (behind == HWND_BOTTOM) {
        at = siblings.end();
    } else if (behind != HWND_TOP && behind != 0) {
        auto it = std::find(siblings.begin(), siblings.end(), behind);
        if (it != siblings.end()) at = it + 1;
    }
    siblings.insert(at, h);

    // A nonzero answer to WM_CREATE refuses the window, which is then unlinked and removed like
    // any other.
    if (send(h, WM_CREATE, MPFROMP(ctlData), 0) != 0) {
        destroyWindow(h);
        return 0;
    }
    // The WM_CREATE handler may have destroyed the window itself.
    win = find(h);
    if (!win) return 0;
    if (win->cx || win->cy) send(h, WM_SIZE, 0, MPFROM2SHORT(win->cx, win->cy));
    win = find(h);
    // The request is read from the style argument, since the window's own style had the bit
    // removed above.
    if (win && (style & WS_VISIBLE)) {
        if (win->style & WS_SAVEBITS) saveBitsUnder(*win);
        win->style |= WS_VISIBLE;
        if (isShowing(*win)) invalidate(*win, Region(Rect{0, 0, win->cx, win->cy}), true);
    }
    return win ? h : 0;
}

// Sends WM_DESTROY to the parent before its children, but removes the children first, so a parent
// can still reach them in its handler.
void Desktop::destroyTree(HWND h) {
    Window* w = find(h);
    if (!w) return;
    // Makes destroyWindow() return false if a handler calls it again for this window.
    w->destroying = true;
    send(h, WM_DESTROY, 0, 0);
    w = find(h);
    if (!w) return;
    // A copy, because handlers run by the nested calls may change the list or remove this window.
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) destroyTree(c);
    // What still names the handle (timers, paint spaces, focus, capture, queued messages) goes
    // before the window itself, so nothing is left that refers to a removed window.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [h](const Timer& t) { return t.hwnd == h; }),
                  timers_.end());
    for (auto it = psOwner_.begin(); it != psOwner_.end();) {
        if (it->second == h) {
            spaces_.remove(it->first);
            it = psOwner_.erase(it);
        } else {
            ++it;
        }
    }
    dropSavedBits(h);
    if (cursor_.window() == h) cursor_.destroy(*this, h);
    if (focus_ == h) focus_ = 0;
    if (active_ == h) active_ = 0;
    if (capture_ == h) capture_ = 0;
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [h](const QMSG& q) { return q.hwnd == h; }),
                 queue_.end());
    windows_.remove(h);
}

bool Desktop::destroyWindow(HWND h) {
    Window* w = find(h);
    if (!w || h == HWND_DESKTOP || w->destroying) return false;
    // Hidden first, so that what it saved goes back on the screen.
    if (w->visible() && hasSavedBits(h)) {
        setWindowPos(*w, 0, 0, 0, 0, 0, SWP_HIDE);
        w = find(h);
        if (!w) return false;
    }
    // All of this is read now, because w does not outlive destroyTree() and the rectangle depends
    // on the parents.
    bool showing = isShowing(*w);
    Rect area = screenRect(*w);
    HWND parentH = w->parent;
    HWND ownerH = w->owner;
    bool hadFocus = focus_ && isDescendant(focus_, h);
    // Only the top of the destroyed tree needs unlinking; the windows below it go together with
    // the parent that lists them.
    if (Window* p = find(parentH)) {
        auto& s = p->children;
        s.erase(std::remove(s.begin(), s.end(), h), s.end());
    }
    destroyTree(h);
    if (showing) invalidateScreen(area);
    if (hadFocus) {
        // Focus passes to the owner if it still exists, else to the parent unless that is the
        // desktop, else to the topmost window on the desktop.
        HWND next = find(ownerH) ? ownerH : (find(parentH) && parentH != HWND_DESKTOP ? parentH : 0);
        if (!next && !desktopWindow().children.empty()) next = desktopWindow().children.front();
        if (next) {
            HWND f = frameOf(next);
            if (f) activate(f);
            setFocus(next);
        }
    }
    return true;
}

namespace {

// A child's rectangle on the screen, from its parent's: y counts up from the parent's bottom.
Rect placeIn(const Rect& parent, const Window& w) {
    return apiToSurface(parent, w.place());
}

}  // namespace

// The recursion ends at the desktop, which sits at 0, 0; a window whose parent is not found is
// placed against an empty rectangle.
Rect Desktop::screenRect(const Window& w) const {
    if (w.hwnd == HWND_DESKTOP) return {0, 0, w.cx, w.cy};
    const Window* p = find(w.parent);
    return placeIn(p ? screenRect(*p) : Rect{}, w);
}

// Every window up to and including the desktop must be visible; a chain that breaks before the
// desktop counts as not showing.
bool Desktop::isShowing(const Window& w) const {
    for (const Window* c = &w; c; c = find(c->parent)) {
        if (!c->visible()) return false;
        if (c->hwnd == HWND_DESKTOP) return true;
    }
    return false;
}

// Returns, in screen coordinates, the part of the window that is its own to paint: its rectangle,
// clipped to each ancestor, less the visible siblings in front at each level and its own visible
// children. The window named by ignore is treated as if it were not there.
Region Desktop::visibleRegion(const Window& w, HWND ignore) const {
    Region r;
    if (!w.visible()) return r;
    // The parent's rectangle gives the window's; the walk up the tree below finds whether
    // every ancestor shows, as it goes.
    const Window* parent = nullptr;
    Rect pr, own;
    if (w.hwnd == HWND_DESKTOP) {
        own = screenRect(w);
    } else {
        parent = find(w.parent);
        if (!parent) return r;
        pr = screenRect(*parent);
        own = placeIn(pr, w);
    }
    r.add(own);
    // Up the tree, each parent's rectangle is worked out once and its children's from it.
    Rect cr = own;
    for (const Window* c = &w; c->hwnd != HWND_DESKTOP;) {
        const Window* p = c == &w ? parent : find(c->parent);
        if (!p || !p->visible()) return Region{};
        // On the first step pr already holds the parent's rectangle.
        if (c != &w) pr = screenRect(*p);
        r.intersect(pr);
        for (HWND s : p->children) {
            // The siblings after this one lie behind it and cover nothing.
            if (s == c->hwnd) break;
            const Window* sib = find(s);
            if (!sib || !sib->visible() || s == ignore) continue;
            Rect sr = placeIn(pr, *sib);
            // What is left of r lies within cr, so a sibling that misses cr cannot cover any of
            // it.
            if (sr.intersects(cr)) r.subtract(sr);
        }
        c = p;
        cr = pr;
    }
    for (HWND k : w.children) {
        const Window* kid = find(k);
        if (kid && kid->visible() && k != ignore) r.subtract(placeIn(own, *kid));
    }
    return r;
}

// Goes down from the desktop, taking at each level the topmost visible child under the point.
// Siblings behind that child are not tried, and disabled windows are found too.
HWND Desktop::windowFromPoint(Point pt) const {
    const Window* w = find(HWND_DESKTOP);
    for (;;) {
        const Window* hit = nullptr;
        for (HWND k : w->children) {
            const Window* kid = find(k);
            if (kid && kid->visible() && screenRect(*kid).contains(pt.x, pt.y)) {
                hit = kid;
                break;
            }
        }
        if (!hit) return w->hwnd;
        w = hit;
    }
}

// A window counts as its own descendant; destroyWindow() relies on this when the window itself has
// the focus.
bool Desktop::isDescendant(HWND h, HWND ancestor) const {
    for (const Window* w = find(h); w; w = find(w->parent)) {
        if (w->hwnd == ancestor) return true;
        if (w->hwnd == HWND_DESKTOP) break;
    }
    return false;
}

// Gives the ancestor directly below the desktop, which is h itself for a top-level window.
HWND Desktop::frameOf(HWND h) const {
    for (const Window* w = find(h); w; w = find(w->parent))
        if (w->parent == HWND_DESKTOP) return w->hwnd;
    return 0;
}

bool Desktop::setWindowPos(Window& w, HWND behind, int x, int y, int cx, int cy, USHORT fs) {
    HWND h = w.hwnd;
    // The old state is taken before any change, to tell later what has to be repainted.
    bool wasShowing = isShowing(w);
    Rect before = screenRect(w);
    int oldCx = w.cx, oldCy = w.cy;
    bool moved = false, sized = false;
    if ((fs & SWP_MOVE) && (x != w.x || y != w.y)) {
        w.x = x;
        w.y = y;
        moved = true;
    }
    if ((fs & SWP_SIZE) && (cx != w.cx || cy != w.cy)) {
        w.cx = std::max(cx, 0);
        w.cy = std::max(cy, 0);
        sized = true;
    }
    bool reordered = false;
    if (fs & SWP_ZORDER) {
        if (Window* p = find(w.parent)) {
            auto& s = p->children;
            // Comparing the index before and after shows a real change of order: in A, B, C,
            // moving C to the top goes from 2 to 0, while moving A there leaves 0.
            const auto was = std::find(s.begin(), s.end(), h) - s.begin();
            s.erase(std::remove(s.begin(), s.end(), h), s.end());
            auto at = s.begin();
            if (behind == HWND_BOTTOM) {
                at = s.end();
            } else if (behind != HWND_TOP) {
                auto it = std::find(s.begin(), s.end(), behind);
                if (it != s.end()) at = it + 1;
            }
            reordered = s.insert(at, h) - s.begin() != was;
        }
    }
    // Saved bits hold only while the window stays where it was saved; moved, it repaints
    // what it leaves like any other window.
    if (moved || sized || reordered) dropSavedBits(h);
    // Has to come before WS_VISIBLE is set, while the window is still hidden.
    if ((fs & SWP_SHOW) && !w.visible() && (w.style & WS_SAVEBITS)) saveBitsUnder(w);
    if (fs & SWP_SHOW) w.style |= WS_VISIBLE;
    if (fs & SWP_HIDE) w.style &= ~WS_VISIBLE;
    bool showing = isShowing(w);
    // When the saved bits could be put back, the area left behind needs no repaint.
    bool restored = wasShowing && !showing && restoreBitsUnder(h);
    if (!(fs & SWP_NOREDRAW) && !restored) {
        if (wasShowing && (moved || sized || !showing || (fs & SWP_ZORDER))) invalidateScreen(before);
        // Where it shows now is its own to paint: what it covers needs nothing.
        if (showing && (moved || sized || !wasShowing || (fs & SWP_ZORDER)))
            invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), true);
    }
    // Messages go last, when position, order and visibility are settled. Each handler may destroy
    // the window, hence the find() before each later step.
    if (sized) send(h, WM_SIZE, MPFROM2SHORT(oldCx, oldCy), MPFROM2SHORT(w.cx, w.cy));
    if (moved && find(h)) send(h, WM_MOVE, 0, 0);
    if ((fs & SWP_ACTIVATE) && find(h)) activate(frameOf(h));
    return true;
}

// Looks at direct children only; of several with the same id, the topmost is returned.
HWND Desktop::childWithId(HWND parent, USHORT id) const {
    Window* p = find(parent);
    if (!p) return 0;
    for (HWND k : p->children)
        if (Window* c = find(k); c && c->id == id) return k;
    return 0;
}

bool Desktop::enableWindow(HWND h, bool enable) {
    Window* w = find(h);
    if (!w) return false;
    bool was = w->enabled();
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // The result tells whether the window exists; the repaint and WM_ENABLE come only when the
    // state really changes.
    if (was != w->enabled()) {
        invalidate(*w, Region(w->bounds()), false);
        send(h, WM_ENABLE, MPFROMSHORT(enable ? TRUE : FALSE), 0);
    }
    return true;
}

}  // namespace vx
