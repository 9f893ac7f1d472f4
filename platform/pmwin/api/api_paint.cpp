// The C entry points for painting and for the graphics of a presentation space.
#include <algorithm>

#include "desktop.h"

using vx::Desktop;
using vx::PresentationSpace;
using vx::Window;

namespace {

PresentationSpace* spaceOf(HPS hps) {
    Desktop* d = Desktop::get();
    return d ? d->ps(hps) : nullptr;
}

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
    RECTL r{};
    HPS h = d->beginPaint(*w, &r);
    if (prclPaint) *prclPaint = r;
    return h;
}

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
    vx::Rect scroll = localRegion(*w, prclScroll).bounds();
    vx::Rect clip = localRegion(*w, prclClip).bounds();
    vx::Region uncovered = d->scrollWindow(*w, dx, dy, scroll, clip, (fs & SW_INVALIDATERGN) != 0);
    if (prclUpdate) {
        vx::Rect b = uncovered.bounds();
        vx::Rect a = vx::surfaceToApi(w->bounds(), b);
        *prclUpdate = b.empty() ? RECTL{0, 0, 0, 0} : RECTL{a.x0, a.y0, a.x1, a.y1};
    }
    if (uncovered.empty()) return kNothing;
    return uncovered.rects().size() == 1 ? kOneRect : kComplex;
}

BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || !prcl) return FALSE;
    ps->fill(ps->toScreen(*prcl), ps->resolve(lColor));
    return TRUE;
}

BOOL GpiErase(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps) return FALSE;
    ps->erase();
    return TRUE;
}

LONG GpiSavePS(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    return ps ? ps->save() : 0;
}

BOOL GpiRestorePS(HPS hps, LONG lPSid) {
    PresentationSpace* ps = spaceOf(hps);
    return ps && ps->restore(lPSid) ? TRUE : FALSE;
}

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG, LONG lCount, PLONG) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps) return FALSE;
    if (lFormat == LCOLF_RGB) {
        ps->attributes().rgbMode = true;
        return TRUE;
    }
    if (lFormat == LCOLF_DEFAULT || ((flOptions & LCOL_RESET) && lCount == 0)) {
        ps->attributes().rgbMode = false;
        return TRUE;
    }
    return FALSE;
}

BOOL GpiSetColor(HPS hps, LONG lColor) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps) return FALSE;
    ps->attributes().colour = lColor;
    return TRUE;
}

LONG GpiQueryColor(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    return ps ? ps->attributes().colour : CLR_DEFAULT;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps) return FALSE;
    ps->attributes().backColour = lColor;
    return TRUE;
}

LONG GpiQueryBackColor(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    return ps ? ps->attributes().backColour : CLR_BACKGROUND;
}

LONG GpiQueryRGBColor(HPS hps, ULONG, LONG lColorIndex) {
    PresentationSpace* ps = spaceOf(hps);
    return ps ? LONG(ps->resolve(lColorIndex)) : GPI_ALTERROR;
}

BOOL GpiMove(HPS hps, PPOINTL pptlPoint) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || !pptlPoint) return FALSE;
    ps->attributes().position = *pptlPoint;
    return TRUE;
}

BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || !pptlPoint) return FALSE;
    *pptlPoint = ps->attributes().position;
    return TRUE;
}

LONG GpiCharString(HPS hps, LONG lCount, PCH pchString) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !pchString)) return GPI_ERROR;
    ++Desktop::get()->stats().textRuns;
    POINTL& at = ps->attributes().position;
    at.x += ps->text(at, reinterpret_cast<const unsigned char*>(pchString), int(lCount),
                     ps->resolve(ps->attributes().colour));
    return GPI_OK;
}

BOOL GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString) {
    if (!GpiMove(hps, pptlPoint)) return FALSE;
    return GpiCharString(hps, lCount, pchString) == GPI_OK ? TRUE : FALSE;
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, PPOINTL aptlPoints) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || lCount1 < 0 || !aptlPoints || (lCount1 > 0 && !pchString)) return FALSE;
    const vx::FontInfo& fi = ps->font().info();
    LONG w = ps->font().textWidth(reinterpret_cast<const unsigned char*>(pchString), int(lCount1));
    const POINTL box[TXTBOX_COUNT] = {
        {0, fi.ascender}, {0, -fi.descender}, {w, fi.ascender}, {w, -fi.descender}, {w, 0}};
    for (LONG i = 0; i < std::min<LONG>(lCount2, TXTBOX_COUNT); ++i) aptlPoints[i] = box[i];
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);

}  // extern "C"
