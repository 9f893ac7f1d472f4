// The C entry points for the graphics of a presentation space.
#include <algorithm>

#include "space_directory.h"

using vx::PresentationSpace;
using vx::spaceOf;

extern "C" {

// An HPS with no space behind it, whether stale or used while no directory is attached, fails here
// with FALSE, and the calls below start with the same lookup.
BOOL GpiErase(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps) return FALSE;
    ps->erase();
    return TRUE;
}

// Save ids start at 1, which leaves 0 free to report failure.
LONG GpiSavePS(HPS hps) {
    PresentationSpace* ps = spaceOf(hps);
    return ps ? ps->save() : 0;
}

BOOL GpiRestorePS(HPS hps, LONG lPSid) {
    PresentationSpace* ps = spaceOf(hps);
    return ps && ps->restore(lPSid) ? TRUE : FALSE;
}

// Changes only how the space reads colour values: LCOLF_RGB makes them direct 0xRRGGBB, while
// LCOLF_DEFAULT, or LCOL_RESET with a zero count, goes back to indices. A refused format leaves
// the mode as it was.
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

// The answer depends on the space's mode: in RGB mode a non-negative value comes back as itself,
// cut to 24 bits, otherwise it is looked up as an index.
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

// Draws at the current position and moves it right by the advance, so successive calls continue
// one line: from x 10, a run 35 pixels wide leaves x at 45. A null string is accepted only with a
// count of zero.
LONG GpiCharString(HPS hps, LONG lCount, PCH pchString) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !pchString)) return GPI_ERROR;
    vx::textRunDrawn();
    POINTL& at = ps->attributes().position;
    at.x += ps->text(at, reinterpret_cast<const unsigned char*>(pchString), int(lCount),
                     ps->resolve(ps->attributes().colour));
    return GPI_OK;
}

// The move comes first and is not undone, so the position stays at the new point even when the
// string is then refused.
BOOL GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString) {
    if (!GpiMove(hps, pptlPoint)) return FALSE;
    return GpiCharString(hps, lCount, pchString) == GPI_OK ? TRUE : FALSE;
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, PPOINTL aptlPoints) {
    PresentationSpace* ps = spaceOf(hps);
    if (!ps || lCount1 < 0 || !aptlPoints || (lCount1 > 0 && !pchString)) return FALSE;
    const vx::FontInfo& fi = ps->font().info();
    LONG w = ps->font().textWidth(reinterpret_cast<const unsigned char*>(pchString), int(lCount1));
    // Corners are relative to the start of the baseline with y up, hence the negated descender.
    // With ascender 10, descender 3 and width 40 they are (0,10), (0,-3), (40,10), (40,-3), and
    // last (40,0), where the next run would start.
    const POINTL box[TXTBOX_COUNT] = {
        {0, fi.ascender}, {0, -fi.descender}, {w, fi.ascender}, {w, -fi.descender}, {w, 0}};
    // A caller asking for fewer points gets the leading ones; a zero or negative count writes
    // nothing and still succeeds.
    for (LONG i = 0; i < std::min<LONG>(lCount2, TXTBOX_COUNT); ++i) aptlPoints[i] = box[i];
    return TRUE;
}

}  // extern "C"
