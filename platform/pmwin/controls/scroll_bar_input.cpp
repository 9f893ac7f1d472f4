// How the scroll bar answers the mouse and the keyboard: it never moves itself, it tells its
// owner what the user asked for, and the owner sets the new position.
#include <algorithm>
#include <cstdlib>

#include "scroll_bar.h"

namespace vx {

namespace {

constexpr USHORT kRepeatTimer = 0x7F01;
// One wheel click scrolls three lines, as desktops do by default.
constexpr int kWheelLines = 3;

enum Part { None = 0, FirstArrow = 1, SecondArrow = 2, Slider = 3, PageBefore = 4, PageAfter = 5 };

USHORT commandOf(int part) {
    switch (part) {
        case FirstArrow: return SB_LINEUP;
        case SecondArrow: return SB_LINEDOWN;
        case PageBefore: return SB_PAGEUP;
        case PageAfter: return SB_PAGEDOWN;
        default: return 0;
    }
}

USHORT commandOfKey(bool vertical, USHORT vk) {
    switch (vk) {
        case VK_UP: return vertical ? SB_LINEUP : 0;
        case VK_DOWN: return vertical ? SB_LINEDOWN : 0;
        case VK_LEFT: return vertical ? 0 : SB_LINELEFT;
        case VK_RIGHT: return vertical ? 0 : SB_LINERIGHT;
        case VK_PAGEUP: return SB_PAGEUP;
        case VK_PAGEDOWN: return SB_PAGEDOWN;
        default: return 0;
    }
}

bool usable(const Window& w, const ScrollBarData& s) { return w.enabled() && s.last > s.first; }

// Distance from the bar's top (vertical) or left end (horizontal); -1 off the bar.
int alongBar(const Window& w, const ScrollBarData& s, SHORT x, SHORT y) {
    if (x < 0 || x >= w.cx || y < 0 || y >= w.cy) return -1;
    return s.vertical ? apiToSurface(w.bounds(), Point{x, y}).y : x;
}

int partAt(const ScrollBarGeometry& g, int along) {
    if (along < 0 || along >= g.length) return None;
    if (along < g.arrow) return FirstArrow;
    if (along >= g.length - g.arrow) return SecondArrow;
    if (g.sliderLength == 0) return None;
    if (along < g.sliderStart) return PageBefore;
    if (along >= g.sliderStart + g.sliderLength) return PageAfter;
    return Slider;
}

// The position whose slider starts nearest to `sliderStart`.
SHORT positionForSlider(const ScrollBarGeometry& g, const ScrollBarData& s, int sliderStart) {
    int room = g.length - 2 * g.arrow - g.sliderLength;
    if (room <= 0) return s.pos;
    long long range = int(s.last) - int(s.first);
    long long p = ((long long)(sliderStart - g.arrow) * range + room / 2) / room;
    return SHORT(std::clamp<long long>(s.first + p, s.first, s.last));
}

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

// A press ends without a word when someone else took the mouse (a modal window opened).
bool lostCapture(Desktop& d, Window& w, ScrollBarData& s) {
    if (s.pressedPart == None || d.capture() == w.hwnd) return false;
    s.pressedPart = None;
    d.stopTimer(w.hwnd, kRepeatTimer);
    repaint(d, w);
    return true;
}

// Tells the owner; false when the bar did not survive what the owner did about it.
bool report(Desktop& d, HWND bar, USHORT command, SHORT pos) {
    Window* w = d.find(bar);
    auto* s = w ? w->controlAs<ScrollBarData>() : nullptr;
    if (!s) return false;
    d.send(w->owner, s->vertical ? WM_VSCROLL : WM_HSCROLL, MPFROMSHORT(w->id), MPFROM2SHORT(pos, command));
    return d.find(bar) != nullptr;
}

MRESULT press(Desktop& d, Window& w, ScrollBarData& s, SHORT x, SHORT y) {
    if (!usable(w, s)) return FALSE;
    int along = alongBar(w, s, x, y);
    ScrollBarGeometry g = scrollBarGeometry(d, w, s, s.pos);
    int part = partAt(g, along);
    if (part == None) return FALSE;
    s.pressedPart = part;
    s.mouseX = x;
    s.mouseY = y;
    d.setCapture(w.hwnd);
    repaint(d, w);
    if (part == Slider) {
        s.dragOffset = along - g.sliderStart;
        s.trackPos = s.pos;
        return TRUE;
    }
    // The delay is read at every press, so that a changed system value counts at once.
    s.repeating = false;
    d.startTimer(w.hwnd, kRepeatTimer, int(d.sysValues().get(SV_FIRSTSCROLLRATE)));
    report(d, w.hwnd, commandOf(part), s.pos);
    return TRUE;
}

MRESULT drag(Desktop& d, Window& w, ScrollBarData& s, SHORT x, SHORT y) {
    if (lostCapture(d, w, s)) return TRUE;
    s.mouseX = x;
    s.mouseY = y;
    if (s.pressedPart != Slider) return TRUE;
    int along = s.vertical ? apiToSurface(w.bounds(), Point{x, y}).y : x;
    ScrollBarGeometry g = scrollBarGeometry(d, w, s, s.trackPos);
    SHORT p = positionForSlider(g, s, along - s.dragOffset);
    if (p == s.trackPos) return TRUE;
    s.trackPos = p;
    repaint(d, w);
    report(d, w.hwnd, SB_SLIDERTRACK, p);
    return TRUE;
}

MRESULT release(Desktop& d, Window& w, ScrollBarData& s) {
    int part = s.pressedPart;
    if (part == None) return FALSE;
    s.pressedPart = None;
    d.stopTimer(w.hwnd, kRepeatTimer);
    if (d.capture() == w.hwnd) d.setCapture(0);
    repaint(d, w);
    HWND bar = w.hwnd;
    if (part == Slider && !report(d, bar, SB_SLIDERPOSITION, s.trackPos)) return TRUE;
    // The owner may have moved the slider on the release: the end reports where it is now.
    Window* after = d.find(bar);
    auto* sa = after ? after->controlAs<ScrollBarData>() : nullptr;
    if (sa) report(d, bar, SB_ENDSCROLL, sa->pos);
    return TRUE;
}

MRESULT repeat(Desktop& d, Window& w, ScrollBarData& s) {
    USHORT command = commandOf(s.pressedPart);
    if (!command || !usable(w, s) || lostCapture(d, w, s)) {
        d.stopTimer(w.hwnd, kRepeatTimer);
        return 0;
    }
    // Only while the mouse stays on the part it pressed; a page area ends under the slider.
    HWND bar = w.hwnd;
    bool first = !s.repeating;
    s.repeating = true;
    ScrollBarGeometry g = scrollBarGeometry(d, w, s, s.pos);
    if (partAt(g, alongBar(w, s, s.mouseX, s.mouseY)) == s.pressedPart && !report(d, bar, command, s.pos)) return 0;
    // After the first repeat the bar goes on at the scroll rate, as it is set now.
    Window* after = d.find(bar);
    auto* held = after ? after->controlAs<ScrollBarData>() : nullptr;
    if (first && held && held->pressedPart != None)
        d.startTimer(bar, kRepeatTimer, int(d.sysValues().get(SV_SCROLLRATE)));
    return 0;
}

MRESULT key(Desktop& d, Window& w, ScrollBarData& s, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
    USHORT command = (fs & KC_VIRTUALKEY) ? commandOfKey(s.vertical, vk) : 0;
    if (!command) return WinDefWindowProc(w.hwnd, WM_CHAR, mp1, mp2);
    if (!usable(w, s)) return FALSE;
    // A press or a repeat scrolls; the release ends the scrolling.
    report(d, w.hwnd, (fs & KC_KEYUP) ? USHORT(SB_ENDSCROLL) : command, s.pos);
    return TRUE;
}

MRESULT wheel(Desktop& d, Window& w, ScrollBarData& s, MPARAM mp2) {
    int clicks = SHORT(SHORT1FROMMP(mp2));
    if (clicks == 0 || !usable(w, s)) return FALSE;
    // Lines past the end of the range cannot scroll anything.
    int lines = std::min(std::abs(clicks) * kWheelLines, int(s.last) - int(s.first));
    USHORT command = clicks > 0 ? SB_LINEUP : SB_LINEDOWN;
    HWND bar = w.hwnd;
    for (int i = 0; i < lines; ++i) {
        Window* now = d.find(bar);
        auto* sn = now ? now->controlAs<ScrollBarData>() : nullptr;
        if (!sn || !report(d, bar, command, sn->pos)) return TRUE;
    }
    Window* now = d.find(bar);
    if (auto* sn = now ? now->controlAs<ScrollBarData>() : nullptr) report(d, bar, SB_ENDSCROLL, sn->pos);
    return TRUE;
}

}  // namespace

MRESULT scrollBarInput(Desktop& d, Window& w, ScrollBarData& s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    SHORT x = SHORT(SHORT1FROMMP(mp1)), y = SHORT(SHORT2FROMMP(mp1));
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return press(d, w, s, x, y);
        case WM_MOUSEMOVE:
            if (s.pressedPart == None) return WinDefWindowProc(w.hwnd, msg, mp1, mp2);
            return drag(d, w, s, x, y);
        case WM_BUTTON1UP:
            return release(d, w, s);
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) != kRepeatTimer) return WinDefWindowProc(w.hwnd, msg, mp1, mp2);
            return repeat(d, w, s);
        case WM_CHAR:
            return key(d, w, s, mp1, mp2);
        case WM_MOUSEWHEEL:
            return wheel(d, w, s, mp2);
        default:
            return WinDefWindowProc(w.hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
