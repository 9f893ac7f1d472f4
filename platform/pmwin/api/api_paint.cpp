// The C entry points for painting windows.
#include <algorithm>

#include "desktop.h"

using vx::Desktop;
using vx::PresentationSpace;
using vx::Window;

namespace {

// Looks the handle up in the desktop directly, and gives null when there is no desktop.
PresentationSpace* spaceOf(HPS hps) {
    Desktop* d = Desktop::get();
    return d ? d->ps(hps) : nullptr;
}

// Turns an API rectangle, measured from the bottom left with y up, into the window-local surface
// form that update regions use. A null rectangle stands for the whole window.
vx::Region localRegion(const Window& w, PRECTL prcl) {
    if (!prcl) return vx::Region(vx::Rect{0, 0, w.cx, w.cy});
    vx::Rect r{int(prcl->xLeft), int(prcl->yBottom), int(prcl->xRight), int(prcl->yTop)};
    return vx::Region(vx::apiToSurface(w.bounds(), r));
}

}  // namespace

extern "C" {

HPS WinBeginPaint(HWND hwnd, HPS, PRECTL prclPaint) {
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    if (!w) return 0;
    // beginPaint gets a local rectangle, so callers may pass null for prclPaint.
    RECTL r{};
    HPS h = d->beginPaint(*w, &r);
    if (prclPaint) *prclPaint = r;
    return h;
}

// Ends painting through the same releasePS as WinReleasePS.
BOOL WinEndPaint(HPS hps) {
    Desktop* d = Desktop::get();
    return d && d->releasePS(hps) ? TRUE : FALSE;
}

HPS WinGetPS(HWND hwnd) {
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    return w ? d->getPS(*w) : 0;
}

BOOL WinReleasePS(HPS hps) {
    Desktop* d = Desktop::get();
    return d && d->releasePS(hps) ? TRUE : FALSE;
}

// Only adds to what needs painting, through the desktop; WinUpdateWindow is the call that asks for
// the update itself.
BOOL WinInvalidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren) {
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    if (!w) return FALSE;
    d->invalidate(*w, localRegion(*w, prcl), fIncludeChildren != FALSE);
    return TRUE;
}

BOOL WinValidateRect(HWND hwnd, PRECTL prcl, BOOL) {
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    if (!w) return FALSE;
    vx::Region r = localRegion(*w, prcl);
    // Takes the area out of this window's own update region, one rectangle at a time; children
    // keep theirs.
    for (const vx::Rect& q : r.rects()) w->update.subtract(q);
    return TRUE;
}

BOOL WinUpdateWindow(HWND hwnd) {
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    if (!w) return FALSE;
    d->updateWindow(*w);
    return TRUE;
}

SHORT WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL prclScroll, PRECTL prclClip, LHANDLE, PRECTL prclUpdate,
                      USHORT fs) {
    // The complexity of the uncovered part, as the region calls report it.
    constexpr SHORT kNothing = 1, kOneRect = 2, kComplex = 3;
    Desktop* d = Desktop::get();
    Window* w = d ? d->find(hwnd) : nullptr;
    if (!w) return 0;
    // Both areas are reduced to single rectangles, and a null one becomes the whole window.
    vx::Rect scroll = localRegion(*w, prclScroll).bounds();
    vx::Rect clip = localRegion(*w, prclClip).bounds();
    vx::Region uncovered = d->scrollWindow(*w, dx, dy, scroll, clip, (fs & SW_INVALIDATERGN) != 0);
    // The caller gets one rectangle around the uncovered area, turned back to y up. An empty area
    // is written as all zeros rather than converted, since flipping y could give it non-zero
    // edges.
    if (prclUpdate) {
        vx::Rect b = uncovered.bounds();
        vx::Rect a = vx::surfaceToApi(w->bounds(), b);
        *prclUpdate = b.empty() ? RECTL{0, 0, 0, 0} : RECTL{a.x0, a.y0, a.x1, a.y1};
    }
    // These results start at 1, as 0 already reports a missing window. A strip left by a vertical
    // scroll is one rectangle; an L-shaped area from a diagonal scroll cannot be, so it is
    // complex.
    if (uncovered.empty()) return kNothing;
    return uncovered.rects().size() == 1 ? kOneRect : kComplex;
}

BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || !prcl) return FALSE;
    // The rectangle is in window coordinates and the colour is read in the space's current mode;
    // fill then keeps the drawing inside the clip.
    ps->fill(ps->toScreen(*prcl), ps->resolve(lColor));
    return TRUE;
}

}  // extern "C"
