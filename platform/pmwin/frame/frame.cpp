/*
 * Works out where the controls and the client of a frame go for its present size and state.
 * layoutFrame takes the border from frameBorder and cuts the inside up from the edges: the title
 * row on top, the menu beneath it, the scroll bars at the right and the bottom, and the client
 * gets the rest. Rectangles are counted from the top left until place turns them into window
 * coordinates. The state comes from FrameData, so its flags have to be set before the layout runs.
 */
#include "frame.h"

#include <algorithm>

#include "system_classes.h"

namespace vx {

FrameData* frameData(Desktop& d, HWND frame) {
    Window* w = d.find(frame);
    return w ? w->controlAs<FrameData>() : nullptr;
}

// The first flag that matches decides: a frame with both FCF_SIZEBORDER and FCF_BORDER measures as
// a sizing border.
Size frameBorder(Desktop& d, ULONG flags) {
    SysValues& sv = d.sysValues();
    if (flags & FCF_SIZEBORDER) return {int(sv.get(SV_CXSIZEBORDER)), int(sv.get(SV_CYSIZEBORDER))};
    if (flags & FCF_DLGBORDER) return {int(sv.get(SV_CXDLGFRAME)), int(sv.get(SV_CYDLGFRAME))};
    if (flags & FCF_BORDER) return {int(sv.get(SV_CXBORDER)), int(sv.get(SV_CYBORDER))};
    return {0, 0};
}

Size sizingCorner(Desktop& d, Size border) {
    int title = int(d.sysValues().get(SV_CYTITLEBAR));
    return {std::max(border.w, title), std::max(border.h, title)};
}

namespace {

Window* child(Desktop& d, Window& frame, USHORT id) {
    for (HWND k : frame.children)
        if (Window* c = d.find(k); c && c->id == id) return c;
    return nullptr;
}

// Places a child by its top-left rectangle in frame coordinates.
void place(Desktop& d, Window& frame, Window* c, const Rect& r, bool show) {
    if (!c) return;
    int cx = std::max(0, r.width()), cy = std::max(0, r.height());
    USHORT fs = SWP_MOVE | SWP_SIZE | (show ? SWP_SHOW : SWP_HIDE);
    // Window positions count up from the bottom, so the clamped height takes part: in a frame 100
    // high, a child 20 high whose top is 10 down gets y = 70.
    Rect at = surfaceToApi(frame.bounds(), Rect::fromSize(r.x0, r.y0, cx, cy));
    d.setWindowPos(*c, 0, at.x0, at.y0, cx, cy, fs);
}

}  // namespace

void layoutFrame(Desktop& d, HWND h) {
    Window* f = d.find(h);
    FrameData* fd = frameData(d, h);
    if (!f || !fd) return;
    SysValues& sv = d.sysValues();
    const bool show = !fd->minimized;
    Size b = frameBorder(d, fd->createFlags);
    if (fd->maximized) b = {0, 0};
    // A frame smaller than its borders gives an empty inside, not an inverted one.
    Rect inner{b.w, b.h, std::max(b.w, f->cx - b.w), std::max(b.h, f->cy - b.h)};
    int top = inner.y0;
    int th = int(sv.get(SV_CYTITLEBAR));
    Window* title = child(d, *f, FID_TITLEBAR);
    Window* sys = child(d, *f, FID_SYSMENU);
    Window* minmax = child(d, *f, FID_MINMAX);
    if (title || sys || minmax) {
        int x0 = inner.x0, x1 = inner.x1;
        if (sys) {
            int w = d.look().sysMenuWidth(th);
            place(d, *f, sys, {x0, top, x0 + w, top + th}, show);
            x0 += w;
        }
        if (minmax) {
            int w = d.look().minMaxWidth(int(sv.get(SV_CXMINMAXBUTTON)));
            // The title gets what is left between the two: with an inside of 0 to 200, a system
            // menu of 20 and buttons of 40, it runs from 20 to 160.
            place(d, *f, minmax, {std::max(x0, x1 - w), top, x1, top + th}, show);
            x1 = std::max(x0, x1 - w);
        }
        place(d, *f, title, {x0, top, x1, top + th}, show);
        top += th;
    }
    if (Window* menu = child(d, *f, FID_MENU)) {
        int mh = std::max(int(sv.get(SV_CYMENU)), menuBarHeight(d, menu->hwnd, inner.width()));
        place(d, *f, menu, {inner.x0, top, inner.x1, top + mh}, show);
        top += mh;
    }
    Window* vs = child(d, *f, FID_VERTSCROLL);
    Window* hs = child(d, *f, FID_HORZSCROLL);
    int vw = vs ? int(sv.get(SV_CXVSCROLL)) : 0;
    int hh = hs ? int(sv.get(SV_CYHSCROLL)) : 0;
    // The vertical bar ends here and the horizontal one at `right`, which leaves the square that
    // paintFrame fills.
    int bottom = std::max(top, inner.y1 - hh);
    int right = std::max(inner.x0, inner.x1 - vw);
    place(d, *f, vs, {right, top, inner.x1, bottom}, show);
    place(d, *f, hs, {inner.x0, bottom, right, inner.y1}, show);
    place(d, *f, child(d, *f, FID_CLIENT), {inner.x0, top, right, bottom}, show);
}

}  // namespace vx
