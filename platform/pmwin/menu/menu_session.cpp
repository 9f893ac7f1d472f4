/*
 * Runs menu mode as a stack of levels: level 0 is the bar or the pop-up, and each further level is
 * the pull-down of the highlighted item below it. The constructor takes focus and capture, one of
 * the entry calls sets the starting state, and run() loops until done_ is set. Choosing an item
 * only records a message in pending_; it is posted after close() has removed the windows and given
 * focus and capture back. Items are borrowed by pointer, so their vectors must stay in place while
 * the session is open.
 */
#include "menu_session.h"

#include "menu_bar.h"
#include "menu_items.h"

namespace vx {

namespace {

constexpr const char* kTrackerClass = "#menutracker";

MRESULT EXPENTRY trackerProc(HWND, USHORT, MPARAM, MPARAM) { return 0; }

}  // namespace

MenuSession::MenuSession(Desktop& d, HWND owner, HWND bar, const std::vector<MenuItem>* popupItems)
    : d_(d), owner_(owner), bar_(bar) {
    if (!d.findClass(kTrackerClass)) d.registerClass({kTrackerClass, trackerProc, 0, 0});
    MenuLevel root;
    // A bar handle without bar data is treated as a pop-up, which is why bar_ is cleared below.
    // Registering the session with the bar is undone in close().
    if (MenuBarData* m = bar ? menuBarData(d, bar) : nullptr) {
        root.window = bar;
        root.items = &m->items;
        m->session = this;
    } else {
        bar_ = 0;
        root.items = popupItems;
    }
    if (root.items) levels_.push_back(root);
    // Keys go to a hidden top-level window, so that no frame translates them while the menu
    // has them; the mouse is captured by a hidden child of the owner's frame, so that a click
    // in the menu leaves that frame active.
    oldFocus_ = d.focus();
    oldCapture_ = d.capture();
    keyTracker_ = d.createWindow(HWND_DESKTOP, kTrackerClass, "", 0, 0, 0, 0, 0, 0, HWND_BOTTOM, 0, nullptr);
    HWND frame = d.frameOf(owner);
    mouseTracker_ = d.createWindow(frame ? frame : HWND_DESKTOP, kTrackerClass, "", 0, 0, 0, 0, 0, 0, HWND_BOTTOM,
                                   0, nullptr);
    d.setFocus(keyTracker_);
    d.setCapture(mouseTracker_);
    // Without items or either tracker there is nothing to steer, so the session starts finished
    // and the entry calls return at once.
    if (levels_.empty() || !keyTracker_ || !mouseTracker_) done_ = true;
}

MenuSession::~MenuSession() { close(); }

void MenuSession::enterBar(int item, bool openPulldown) {
    if (!onBar() || done_) return;
    // Only F10 or Alt alone leaves the user not yet in the menu (see key()).
    navigated_ = openPulldown;
    setHighlight(0, item);
    // A bar without a usable item ends menu mode immediately. Otherwise choose() either opens the
    // pull-down or, for an item without one, records its command.
    if (item < 0) done_ = true;
    else if (openPulldown) choose(0, item);
}

void MenuSession::openPopup(Point at) {
    if (onBar() || done_) return;
    navigated_ = true;
    MenuLevel& root = levels_[0];
    const MenuMetrics m = d_.look().menuMetrics(d_.font().info(), int(d_.sysValues().get(SV_CYMENU)));
    layoutPulldown(d_.font(), m, *root.items, root.layout);
    // The anchor is an empty rectangle at the point, so "below" it puts the menu's top left corner
    // exactly there when it fits.
    Point p = placePulldown(d_.surface().size(), root.layout.size, {at.x, at.y, at.x, at.y}, false);
    root.window = createPulldownWindow(d_, *this, 0, owner_, Rect::fromSize(p.x, p.y, root.layout.size.w,
                                                                            root.layout.size.h));
    root.highlight = nextChoosable(*root.items, -1, 1);
    if (!root.window) done_ = true;
}

const std::vector<Rect>& MenuSession::rectsOf(std::size_t level) const {
    // Level 0 of a bar has no layout of its own here; its rectangles come from the bar's layout at
    // the window's current width.
    if (level == 0 && onBar())
        if (MenuBarData* m = menuBarData(d_, bar_)) return barLayout(d_, *m, d_.find(bar_)->cx).items;
    return levels_[level].layout.items;
}

void MenuSession::setHighlight(std::size_t level, int item) {
    MenuLevel& lv = levels_[level];
    // An unchanged highlight causes no repaint, which matters because every mouse move may end up
    // here.
    if (lv.highlight == item) return;
    lv.highlight = item;
    if (Window* w = d_.find(lv.window)) d_.invalidate(*w, Region(Rect{0, 0, w->cx, w->cy}), false);
}

void MenuSession::repaint() {
    for (const MenuLevel& lv : levels_)
        if (Window* w = d_.find(lv.window)) d_.invalidate(*w, Region(Rect{0, 0, w->cx, w->cy}), false);
}

void MenuSession::openPulldown(std::size_t level, int highlightFrom) {
    closeAbove(level);
    // The parent's highlight selects the item, so callers set it before calling.
    const int parentItem = levels_[level].highlight;
    Window* pw = d_.find(levels_[level].window);
    if (parentItem < 0 || !pw) return;
    const MenuItem& item = itemsOf(level)[std::size_t(parentItem)];
    if (!opensSubmenu(item) || item.submenu.empty() || !canChoose(item)) return;
    const MenuMetrics m = d_.look().menuMetrics(d_.font().info(), int(d_.sysValues().get(SV_CYMENU)));
    MenuLevel next;
    next.items = &item.submenu;
    layoutPulldown(d_.font(), m, item.submenu, next.layout);
    // Searching from -1 gives the first choosable item for +1 and, by wrapping, the last for -1.
    // With 0 the highlight stays at -1, as the mouse paths want.
    if (highlightFrom) next.highlight = nextChoosable(item.submenu, -1, highlightFrom);
    Rect origin = d_.screenRect(*pw);
    Rect anchor = rectsOf(level)[std::size_t(parentItem)].translated(origin.x0, origin.y0);
    // Below a bar item; beside a pull-down item, with the first items level.
    const bool beside = !(onBar() && level == 0);
    // The anchor is moved up by what lies above the first item in the new window. With an item at
    // y 100, border 1 and inset 2, the window starts at 97 and its first item at 100 again; x1
    // reaches the parent's outer edge.
    if (beside) anchor = {anchor.x0 - m.border, anchor.y0 - m.border - m.inset, anchor.x1 + m.border, anchor.y1};
    const Size size = next.layout.size;
    Point p = placePulldown(d_.surface().size(), size, anchor, beside);
    // Pushed before the window exists, because painting looks the level up in the session. If
    // creation fails the level is taken off again.
    levels_.push_back(std::move(next));
    const std::size_t at = levels_.size() - 1;
    levels_[at].window = createPulldownWindow(d_, *this, at, owner_, Rect::fromSize(p.x, p.y, size.w, size.h));
    if (!levels_[at].window) levels_.pop_back();
}

void MenuSession::closeAbove(std::size_t level) {
    // Keeps `level` itself: with three levels open, closeAbove(0) removes levels 2 and 1. Each is
    // popped before its window is destroyed, so messages sent during destruction do not find it.
    while (levels_.size() > level + 1) {
        HWND w = levels_.back().window;
        levels_.pop_back();
        d_.destroyWindow(w);
    }
}

void MenuSession::moveOnBar(int step) {
    // Read before closing, since an open pull-down means the neighbour's should open too.
    const bool wasOpen = levels_.size() > 1;
    closeAbove(0);
    setHighlight(0, nextChoosable(itemsOf(0), levels_[0].highlight, step));
    if (wasOpen && levels_[0].highlight >= 0) openPulldown(0, 1);
}

void MenuSession::choose(std::size_t level, int item) {
    if (item < 0 || std::size_t(item) >= itemsOf(level).size()) return;
    const MenuItem& it = itemsOf(level)[std::size_t(item)];
    if (!canChoose(it)) return;
    // The highlight comes first because openPulldown() works from it.
    setHighlight(level, item);
    if (opensSubmenu(it)) {
        // Items that open a pull-down never give a command of their own.
        openPulldown(level, 1);
        return;
    }
    pending_ = QMSG{};
    pending_.hwnd = owner_;
    // The system command style wins when an item also has the help style.
    pending_.msg = (it.style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : (it.style & MIS_HELP) ? WM_HELP : WM_COMMAND;
    pending_.mp1 = MPFROMSHORT(it.id);
    pending_.mp2 = MPFROM2SHORT(CMDSRC_MENU, FALSE);
    done_ = true;
}

bool MenuSession::finished() {
    if (closed_) return true;
    // Messages delivered to other windows inside the loop can destroy any of these, so they are
    // looked up on each check.
    if ((bar_ && !d_.find(bar_)) || !d_.find(owner_) || !d_.find(keyTracker_) || !d_.find(mouseTracker_)) {
        // What the menu was for has gone: nothing is delivered.
        pending_ = QMSG{};
        done_ = true;
    }
    return done_;
}

ModalVerdict MenuSession::sort(const QMSG& m) {
    // The key tracker's other messages are dropped; the mouse tracker's all go to mouse(), which
    // picks what it needs.
    if (m.hwnd == keyTracker_) return m.msg == WM_CHAR ? ModalVerdict::Track : ModalVerdict::Swallow;
    return m.hwnd == mouseTracker_ ? ModalVerdict::Track : ModalVerdict::Deliver;
}

void MenuSession::track(const QMSG& m) {
    if (m.hwnd == keyTracker_)
        key(m.mp1, m.mp2);
    else
        mouse(m.msg);
}

void MenuSession::run() {
    ModalLoop(d_, *this).run();
    // Closing comes first so that the pointer lookup in deliver() cannot hit a menu window and the
    // receiver finds focus restored.
    close();
    deliver();
}

void MenuSession::close() {
    // Both run() and the destructor call this; the second call does nothing.
    if (closed_) return;
    closed_ = true;
    done_ = true;
    // Pull-downs go from the top level down. The bar belongs to its owner and is left alone.
    for (std::size_t i = levels_.size(); i-- > 0;)
        if (levels_[i].window != bar_) d_.destroyWindow(levels_[i].window);
    if (d_.find(oldFocus_)) d_.setFocus(oldFocus_);
    d_.setCapture(d_.find(oldCapture_) ? oldCapture_ : 0);
    d_.destroyWindow(mouseTracker_);
    d_.destroyWindow(keyTracker_);
    if (Window* b = d_.find(bar_)) {
        if (MenuBarData* m = menuBarData(d_, bar_)) m->session = nullptr;
        d_.invalidate(*b, Region(Rect{0, 0, b->cx, b->cy}), false);
    }
}

void MenuSession::deliver() {
    if (!pending_.msg) return;
    QMSG q = pending_;
    // Cleared before posting, so a choice goes out once.
    pending_ = QMSG{};
    if (pendingAtPointer_) {
        // A click that was not the menu's goes to what lies under the pointer now.
        Point at = d_.mousePosition();
        q.hwnd = d_.windowFromPoint(at);
        Window* w = d_.find(q.hwnd);
        if (!w) return;
        Rect sr = d_.screenRect(*w);
        // The point is converted to the API's coordinates within the target window, as mouse
        // messages carry them in mp1.
        Point local = surfaceToApi(sr, at);
        q.mp1 = MPFROM2SHORT(SHORT(local.x), SHORT(local.y));
    }
    d_.post(q.hwnd, q.msg, q.mp1, q.mp2);
}

}  // namespace vx
