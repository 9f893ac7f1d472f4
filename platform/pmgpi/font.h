#pragma once
// A font as the graphics layer uses it: metrics, advances and drawing of code page 850 text.
#include <algorithm>
#include <memory>
#include <string>

#include "surface.h"

namespace vx {

// Metrics in device units (pixels, or cells on a cell surface). The system font's glyph
// cache (glyph_cache.cpp) stores every field: a new number goes into kFontInfoRanges below,
// which the cache's file follows, and a new text into the cache itself.
struct FontInfo {
    std::string family;
    std::string face;
    int emHeight = 0;
    int xHeight = 0;
    int ascender = 0;          // above the baseline, internal leading included
    int descender = 0;         // below the baseline
    int lowerCaseAscent = 0;
    int lowerCaseDescent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharInc = 0;
    int emInc = 0;
    int maxBaselineExt = 0;    // the row height: ascender + descender
    int underscoreSize = 1;
    int underscorePosition = 1;
    int strikeoutSize = 1;
    int strikeoutPosition = 0;
    int nominalPointSize = 0;  // in tenths of a point
    int xDeviceRes = 96;
    int yDeviceRes = 96;
    bool fixedPitch = false;
    bool outline = false;
};

// The furthest any metric of a font reaches, in device units: far beyond the system font of
// the largest screen (some 200 pixels of em), and near enough to 0 that the sums the window
// system makes of metrics (a run of text, the measures of a menu or a dialog) stay far inside
// an int. A raster font brings what it is given within it, from FreeType and from a file alike.
inline constexpr int kMostFontExtent = 1024;

struct FontInfoRange {
    int FontInfo::*field;
    int least;
    int most;
};
// What each metric may be: sizes are not negative, positions may lie either side of the
// baseline, and the point size is in tenths of a point, 7.5 to the pixel.
inline constexpr FontInfoRange kFontInfoRanges[] = {
    {&FontInfo::emHeight, 0, kMostFontExtent},
    {&FontInfo::xHeight, -kMostFontExtent, kMostFontExtent},
    {&FontInfo::ascender, 0, kMostFontExtent},
    {&FontInfo::descender, 0, kMostFontExtent},
    {&FontInfo::lowerCaseAscent, 0, kMostFontExtent},
    {&FontInfo::lowerCaseDescent, 0, kMostFontExtent},
    {&FontInfo::internalLeading, 0, kMostFontExtent},
    {&FontInfo::externalLeading, 0, kMostFontExtent},
    {&FontInfo::aveCharWidth, 0, kMostFontExtent},
    {&FontInfo::maxCharInc, 0, kMostFontExtent},
    {&FontInfo::emInc, 0, kMostFontExtent},
    {&FontInfo::maxBaselineExt, 0, kMostFontExtent},
    {&FontInfo::underscoreSize, 0, kMostFontExtent},
    {&FontInfo::underscorePosition, -kMostFontExtent, kMostFontExtent},
    {&FontInfo::strikeoutSize, 0, kMostFontExtent},
    {&FontInfo::strikeoutPosition, -kMostFontExtent, kMostFontExtent},
    {&FontInfo::nominalPointSize, 0, 8 * kMostFontExtent},
    {&FontInfo::xDeviceRes, 0, kMostFontExtent},
    {&FontInfo::yDeviceRes, 0, kMostFontExtent},
};

inline bool fontInfoInBounds(const FontInfo& info) {
    for (const FontInfoRange& r : kFontInfoRanges)
        if (info.*r.field < r.least || info.*r.field > r.most) return false;
    return true;
}

// `info` with each metric moved into its range.
inline FontInfo boundedFontInfo(FontInfo info) {
    for (const FontInfoRange& r : kFontInfoRanges) info.*r.field = std::clamp(info.*r.field, r.least, r.most);
    return info;
}

class Font {
public:
    virtual ~Font() = default;
    virtual const FontInfo& info() const = 0;
    // The advance of one code page 850 character.
    virtual int advance(unsigned char c) const = 0;
    // Draws `count` characters with the start of their baseline at (x, baseline), in surface
    // coordinates (y down; the glyphs' ascent lies in the rows above `baseline`), touching
    // nothing outside `clip`. Records its damage on the surface.
    virtual void draw(Surface& surface, int x, int baseline, const unsigned char* text, int count, Rgb colour,
                      const Rect& clip) const = 0;

    // Fonts that know a quicker way than adding the advances up override it.
    virtual int textWidth(const unsigned char* text, int count) const {
        int w = 0;
        for (int i = 0; i < count; ++i) w += advance(text[i]);
        return w;
    }
};

// One cell per character: the only font a cell surface has.
std::unique_ptr<Font> makeCellFont();

}  // namespace vx
