/*
 * Draws the blinking text cursor by inverting a rectangle on the surface, so one operation both
 * shows it and takes it off. on_ records whether the inversion is in place, and toggle flips both
 * together. create leaves the cursor hidden; show starts the timer, whose ticks reach blink
 * through a window of their own.
 */
#include "cursor.h"

#include "desktop.h"

namespace vx {

namespace {

constexpr USHORT kBlinkTimer = 0xFFFF;

MRESULT EXPENTRY cursorTimerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop* d = Desktop::get();
    if (d && msg == WM_TIMER && SHORT1FROMMP(mp1) == kBlinkTimer) {
        d->cursor().blink(*d);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

bool TextCursor::create(Desktop& d, HWND hwnd, int x, int y, int cx, int cy) {
    Window* w = d.find(hwnd);
    if (!w) return false;
    // The old cursor goes while rect_ still says where it was drawn.
    if (hwnd_) destroy(d, hwnd_);
    if (!d.findClass("#cursortimer")) d.registerClass({"#cursortimer", cursorTimerProc, 0, 0});
    if (!d.find(timerWindow_))
        timerWindow_ = d.createWindow(HWND_DESKTOP, "#cursortimer", "", 0, 0, 0, 0, 0, 0, HWND_BOTTOM, 0, nullptr);
    hwnd_ = hwnd;
    int width = cx > 0 ? cx : int(d.sysValues().get(SV_CXBORDER));
    rect_ = apiToSurface(w->bounds(), Rect::fromSize(x, y, width, cy));
    hideCount_ = 1;
    on_ = false;
    hiddenForPaint_ = false;
    paintSpace_ = 0;
    return true;
}

bool TextCursor::destroy(Desktop& d, HWND hwnd) {
    if (!hwnd_ || hwnd != hwnd_) return false;
    if (on_) toggle(d);
    d.stopTimer(timerWindow_, kBlinkTimer);
    hwnd_ = 0;
    return true;
}

bool TextCursor::show(Desktop& d, HWND hwnd, bool visible) {
    if (!hwnd_ || hwnd != hwnd_) return false;
    hideCount_ += visible ? -1 : 1;
    // Surplus shows don't add up: at 0 another show stays at 0, so the next hide gives 1 and takes
    // effect at once. Two hides from 0 need two shows.
    if (hideCount_ < 0) hideCount_ = 0;
    if (hideCount_ == 0) {
        if (!on_) toggle(d);
        restartTimer(d);
    } else {
        if (on_) toggle(d);
        d.stopTimer(timerWindow_, kBlinkTimer);
    }
    return true;
}

bool TextCursor::move(Desktop& d, int x, int y) {
    Window* w = d.find(hwnd_);
    if (!w) return false;
    // Inverting again restores the pixels only at the old place, so this comes before rect_
    // changes.
    bool wasOn = on_;
    if (wasOn) toggle(d);
    int cx = rect_.width(), cy = rect_.height();
    rect_ = apiToSurface(w->bounds(), Rect::fromSize(x, y, cx, cy));
    if (wasOn) toggle(d);
    return true;
}

void TextCursor::blink(Desktop& d) {
    if (!d.find(hwnd_)) {
        hwnd_ = 0;
        d.stopTimer(timerWindow_, kBlinkTimer);
        return;
    }
    if (hideCount_ == 0 && !hiddenForPaint_) toggle(d);
}

void TextCursor::hideForPaint(Desktop& d, HWND hwnd, HPS paintSpace) {
    if (hwnd != hwnd_ || hiddenForPaint_ || !on_) return;
    toggle(d);
    hiddenForPaint_ = true;
    paintSpace_ = paintSpace;
}

void TextCursor::paintEnded(Desktop& d, HPS paintSpace) {
    // Only the paint space that took the cursor off may bring it back; other paints ending
    // meanwhile leave it alone.
    if (!hiddenForPaint_ || paintSpace != paintSpace_) return;
    hiddenForPaint_ = false;
    paintSpace_ = 0;
    if (hideCount_ == 0 && !on_) toggle(d);
}

void TextCursor::rateChanged(Desktop& d) {
    if (hwnd_ && hideCount_ == 0) restartTimer(d);
}

void TextCursor::restartTimer(Desktop& d) {
    // A blink period is one "on" and one "off".
    int half = int(d.sysValues().get(SV_CURSORRATE)) / 2;
    // A rate of 500 gives 250 ms per half; 0 or 1 would halve to nothing, hence the minimum.
    d.startTimer(timerWindow_, kBlinkTimer, half > 0 ? half : 1);
}

void TextCursor::toggle(Desktop& d) {
    Window* w = d.find(hwnd_);
    if (!w) return;
    Rect sr = d.screenRect(*w);
    Region vis = d.visibleRegion(*w);
    Rect target = rect_.translated(sr.x0, sr.y0);
    // Clipping to the visible region keeps the inversion off whatever covers the window.
    for (const Rect& r : vis.rects()) d.surface().invert(target.intersect(r));
    on_ = !on_;
}

}  // namespace vx
