// FONTMETRICS for the font of a presentation space.
#include <algorithm>
#include <cstring>

#include "space_directory.h"

// Fills a complete local structure first and copies it out at the end, so the caller's length
// needs checking in one place only.
extern "C" BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) {
    vx::PresentationSpace* ps = vx::spaceOf(hps);
    if (!ps || !pfmMetrics || lMetricsLength < 0) return FALSE;
    const vx::FontInfo& fi = ps->font().info();
    // Zeroing matters twice: fields not set below read as 0, and the names stay terminated, as
    // strncpy stops one byte short of the array.
    FONTMETRICS fm{};
    std::strncpy(fm.szFamilyname, fi.family.c_str(), FACESIZE - 1);
    std::strncpy(fm.szFacename, fi.face.c_str(), FACESIZE - 1);
    fm.usCodePage = 850;
    fm.lEmHeight = fi.emHeight;
    fm.lXHeight = fi.xHeight;
    fm.lMaxAscender = fi.ascender;
    fm.lMaxDescender = fi.descender;
    fm.lLowerCaseAscent = fi.lowerCaseAscent;
    fm.lLowerCaseDescent = fi.lowerCaseDescent;
    fm.lInternalLeading = fi.internalLeading;
    fm.lExternalLeading = fi.externalLeading;
    fm.lAveCharWidth = fi.aveCharWidth;
    fm.lMaxCharInc = fi.maxCharInc;
    fm.lEmInc = fi.emInc;
    fm.lMaxBaselineExt = fi.maxBaselineExt;
    fm.sXDeviceRes = SHORT(fi.xDeviceRes);
    fm.sYDeviceRes = SHORT(fi.yDeviceRes);
    fm.usWeightClass = 5;
    fm.usWidthClass = 5;
    fm.sFirstChar = 1;
    fm.sLastChar = 254;
    // Stored as a distance from sFirstChar, which is 1: '?' is 63 and becomes 62, the blank is 32
    // and becomes 31.
    fm.sDefaultChar = '?' - 1;
    fm.sBreakChar = ' ' - 1;
    // The font exists at one size, so nominal, minimum and maximum are equal.
    fm.sNominalPointSize = SHORT(fi.nominalPointSize);
    fm.sMinimumPointSize = SHORT(fi.nominalPointSize);
    fm.sMaximumPointSize = SHORT(fi.nominalPointSize);
    fm.fsType = fi.fixedPitch ? FM_TYPE_FIXED : 0;
    fm.fsDefn = fi.outline ? FM_DEFN_OUTLINE : 0;
    fm.lUnderscoreSize = fi.underscoreSize;
    fm.lUnderscorePosition = fi.underscorePosition;
    fm.lStrikeoutSize = fi.strikeoutSize;
    fm.lStrikeoutPosition = fi.strikeoutPosition;
    fm.lMatch = 1;
    // A short length gets just the leading fields, a long one leaves the caller's extra bytes
    // untouched, and zero copies nothing yet returns TRUE.
    std::memcpy(pfmMetrics, &fm, std::size_t(std::min<LONG>(lMetricsLength, LONG(sizeof fm))));
    return TRUE;
}

// Callers exchange this structure by byte length, so a changed field or padding would shift what
// they read.
static_assert(sizeof(FONTMETRICS) == 208, "FONTMETRICS keeps its published size");
