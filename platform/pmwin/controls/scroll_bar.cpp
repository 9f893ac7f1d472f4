#include "scroll_bar.h"

#include <algorithm>

#include "system_classes.h"

namespace vx {

namespace {

// How much one view shows, in the range's units. Where the owner has not said, the view is
// taken to be as long as the bar: in rows of the system font along a vertical bar, as a
// window scrolls its text by rows, and in pixels along a horizontal one, as it scrolls
// sideways by pixels. A cell is one pixel and one row, so on cells both are the bar's length.
int visibleUnitsOf(Desktop& d, const Window& w, const ScrollBarData& s) {
    if (s.visibleUnits > 0) return s.visibleUnits;
    if (!s.vertical) return std::max(1, w.cx);
    int row = std::max(1, d.font().info().maxBaselineExt);
    return std::max(1, w.cy / row);
}

}  // namespace

ScrollBarGeometry scrollBarGeometry(Desktop& d, const Window& w, const ScrollBarData& s, SHORT pos) {
    ScrollBarGeometry g;
    SysValues& sv = d.sysValues();
    g.length = s.vertical ? w.cy : w.cx;
    g.arrow = int(s.vertical ? sv.get(SV_CYVSCROLLARROW) : sv.get(SV_CXHSCROLLARROW));
    g.arrow = std::min(g.arrow, g.length / 2);
    int track = g.length - 2 * g.arrow;
    int range = int(s.last) - int(s.first);
    int minSlider = int(s.vertical ? sv.get(SV_CYVSLIDER) : sv.get(SV_CXHSLIDER));
    if (range <= 0 || track <= 0 || !w.enabled()) return g;
    // A proportional slider: the visible part over the whole, with the range as the hidden part.
    int visible = visibleUnitsOf(d, w, s);
    long long len = (long long)track * visible / (visible + range);
    g.sliderLength = int(std::clamp<long long>(len, std::min(minSlider, track), track));
    if (g.sliderLength >= track) g.sliderLength = std::max(1, track - 1);
    int room = track - g.sliderLength;
    int p = std::clamp(int(pos), int(s.first), int(s.last)) - s.first;
    g.sliderStart = g.arrow + int((long long)room * p / range);
    return g;
}

namespace {

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

// While the slider is dragged it is drawn where the mouse holds it.
SHORT shownPos(const ScrollBarData& s) { return s.pressedPart == 3 ? s.trackPos : s.pos; }

// A new position changes only the track between the old and the new slider, and where the
// slider keeps its length, only the stretches around its two ends: its middle looks the same
// wherever it is. Scrolling line by line would otherwise repaint the whole bar at every step.
void repaintSliderMove(Desktop& d, Window& w, const ScrollBarData& s, const ScrollBarGeometry& before,
                       const ScrollBarGeometry& after) {
    if (before.sliderStart == after.sliderStart && before.sliderLength == after.sliderLength) return;
    auto band = [&](int from, int to) {
        return s.vertical ? Rect{0, from, w.cx, to} : Rect{from, 0, to, w.cy};
    };
    int from = std::min(before.sliderStart, after.sliderStart);
    int to = std::max(before.sliderStart + before.sliderLength, after.sliderStart + after.sliderLength);
    Region changed(band(from, to));
    if (before.sliderLength == after.sliderLength && before.sliderLength > 0) {
        int depth = d.look().sliderEndDepth();
        int leadEnd = std::max(before.sliderStart, after.sliderStart) + depth;
        int trailStart = std::min(before.sliderStart, after.sliderStart) + before.sliderLength - depth;
        if (leadEnd < trailStart) changed.subtract(band(leadEnd, trailStart));
    }
    d.invalidate(w, changed, false);
}

}  // namespace

MRESULT scrollBarInput(Desktop& d, Window& w, ScrollBarData& s, USHORT msg, MPARAM mp1, MPARAM mp2);

MRESULT EXPENTRY scrollBarWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* s = w->controlAs<ScrollBarData>();
    switch (msg) {
        case WM_CREATE: {
            auto data = std::make_unique<ScrollBarData>();
            data->vertical = (w->style & SBS_VERT) != 0;
            w->control = std::move(data);
            return 0;
        }
        case WM_PAINT: {
            HPS hps = d.beginPaint(*w, nullptr);
            Painter p(*d.ps(hps), d.look());
            if (s) {
                ScrollBarGeometry g = scrollBarGeometry(d, *w, *s, shownPos(*s));
                ScrollBarLook look;
                look.vertical = s->vertical;
                look.enabled = w->enabled() && s->last > s->first;
                look.arrowLength = g.arrow;
                look.sliderStart = g.sliderStart;
                look.sliderLength = g.sliderLength;
                look.pressedPart = s->pressedPart <= 3 ? s->pressedPart : 0;
                d.look().drawScrollBar(p, look);
            }
            d.releasePS(hps);
            return 0;
        }
        case SBM_SETSCROLLBAR:
            if (!s) return FALSE;
            s->first = SHORT(SHORT1FROMMP(mp2));
            s->last = SHORT(SHORT2FROMMP(mp2));
            if (s->last < s->first) s->last = s->first;
            s->pos = std::clamp(SHORT(SHORT1FROMMP(mp1)), s->first, s->last);
            repaint(d, *w);
            return TRUE;
        case SBM_SETPOS: {
            if (!s) return FALSE;
            ScrollBarGeometry before = scrollBarGeometry(d, *w, *s, shownPos(*s));
            s->pos = std::clamp(SHORT(SHORT1FROMMP(mp1)), s->first, s->last);
            repaintSliderMove(d, *w, *s, before, scrollBarGeometry(d, *w, *s, shownPos(*s)));
            return TRUE;
        }
        case SBM_QUERYPOS:
            return s ? MRFROMSHORT(s->pos) : 0;
        case SBM_QUERYRANGE:
            return s ? MRFROMLONG(MAKEULONG(s->first, s->last)) : 0;
        case WM_ENABLE:
            repaint(d, *w);
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON1DBLCLK:
        case WM_MOUSEMOVE:
        case WM_TIMER:
        case WM_CHAR:
        case WM_MOUSEWHEEL:
            if (s) return scrollBarInput(d, *w, *s, msg, mp1, mp2);
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
