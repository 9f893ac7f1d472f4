/*
 * Feeds the message loops: nextMessage hands out queued messages first, then the WM_QUIT of an
 * ended session, then WM_PAINT for a window with something to paint. When none of these is left it
 * presents the surface and, if told to wait, blocks for input until the next timer is due. post
 * adds to the queue, while send calls the window procedure directly and returns its result.
 */
#include <algorithm>

#include "desktop.h"

namespace vx {

MRESULT Desktop::send(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find(h);
    if (!w || !w->proc) return 0;
    MRESULT r = w->proc(h, msg, mp1, mp2);
    // The window is looked up again after the call because its procedure may have destroyed it.
    if (msg == WM_PAINT) {
        // A window that leaves its update region as it was would be asked again at once.
        if (Window* after = find(h)) after->update.clear();
    }
    return r;
}

bool Desktop::post(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    // A handle of 0 skips the lookup, so a message for no window, such as the WM_QUIT a ModalLoop
    // puts back, is queued.
    if (h && !find(h)) return false;
    QMSG q{};
    q.hwnd = h;
    q.msg = msg;
    q.mp1 = mp1;
    q.mp2 = mp2;
    q.time = now();
    Point at = surfaceToApi(surface().bounds(), mouse_);
    q.ptl = {at.x, at.y};
    queue_.push_back(q);
    return true;
}

void Desktop::present() {
    // A dialog with no title of its own leaves its owner's on the host window.
    Window* a = find(active_);
    // The hop limit ends the walk even if owners form a circle.
    for (int hops = 0; a && hops < 16; ++hops, a = find(frameOf(a->owner))) {
        Window* title = nullptr;
        for (HWND k : a->children)
            if (Window* c = find(k); c && c->id == FID_TITLEBAR) title = c;
        const std::string& text = title ? title->text : a->text;
        if (!text.empty() || !a->owner || frameOf(a->owner) == a->hwnd) {
            setHostTitle(text);
            break;
        }
    }
    if (sessionEnded_ || surface().damaged().empty()) return;
    presenter().present(surface(), surface().damaged());
    surface().clearDamage();
}

void Desktop::endSession(int exitStatus) {
    if (sessionEnded_) return;
    sessionEnded_ = true;
    exitStatus_ = exitStatus;
    // Queued messages come before the WM_QUIT in nextMessage, so emptying the queue lets it be
    // reached at once.
    queue_.clear();
    timers_.clear();
    presenter().restore();
}

bool Desktop::nextMessage(QMSG& out, bool remove, bool wait) {
    for (;;) {
        fireTimers();
        if (!queue_.empty()) {
            out = queue_.front();
            if (remove) queue_.erase(queue_.begin());
            // When translateAccelerator takes the key, its WM_CHAR is already off the queue and
            // the search starts over.
            if (remove && out.msg == WM_CHAR && translateAccelerator(out)) continue;
            return true;
        }
        if (sessionEnded_) {
            out = QMSG{};
            out.msg = WM_QUIT;
            out.mp1 = MPFROMSHORT(exitStatus_);
            out.mp2 = MPFROMSHORT(TRUE);
            out.time = now();
            return true;
        }
        // WM_PAINT is made up here and not queued, so later calls give it again until the update
        // region has been cleared.
        if (HWND p = windowNeedingPaint()) {
            out = QMSG{};
            out.hwnd = p;
            out.msg = WM_PAINT;
            out.time = now();
            return true;
        }
        present();
        if (!wait) return false;
        InputEvent e;
        int timeout = msUntilNextTimer();
        if (presenter().nextEvent(e, timeout)) {
            handleEvent(e);
        } else if (timeout < 0) {
            // Nothing can ever arrive: no input is left and no timer runs.
            InputEvent hangup;
            hangup.type = InputEvent::Type::Hangup;
            handleEvent(hangup);
        }
    }
}

bool Desktop::quitQueued() const {
    return std::any_of(queue_.begin(), queue_.end(), [](const QMSG& q) { return q.msg == WM_QUIT; });
}

void Desktop::startTimer(HWND h, USHORT id, int ms) {
    stopTimer(h, id);
    Timer t;
    t.hwnd = h;
    t.id = id;
    t.interval = std::chrono::milliseconds(std::max(ms, 1));
    t.due = clock_->now() + t.interval;
    timers_.push_back(t);
}

void Desktop::stopTimer(HWND h, USHORT id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.hwnd == h && t.id == id; }),
                  timers_.end());
}

void Desktop::fireTimers() {
    auto t = clock_->now();
    for (Timer& tm : timers_) {
        if (tm.due > t) continue;
        // Counted from now, so missed turns are dropped: a 100 ms timer due at 100 but looked at
        // only at 350 posts one message and is next due at 450.
        tm.due = t + tm.interval;
        bool queued = std::any_of(queue_.begin(), queue_.end(), [&](const QMSG& q) {
            return q.msg == WM_TIMER && q.hwnd == tm.hwnd && SHORT1FROMMP(q.mp1) == tm.id;
        });
        if (!queued) post(tm.hwnd, WM_TIMER, MPFROMSHORT(tm.id), 0);
    }
}

int Desktop::msUntilNextTimer() const {
    if (timers_.empty()) return -1;
    auto t = clock_->now();
    auto next = timers_.front().due;
    for (const Timer& tm : timers_) next = std::min(next, tm.due);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(next - t).count();
    // An overdue timer gives 0, since a negative result would tell nextMessage that no timer runs
    // and lead to a hangup.
    return int(std::max<long long>(ms, 0));
}

}  // namespace vx
