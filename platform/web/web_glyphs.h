#pragma once
// The system font of the web page, made ahead of time by vxglyphs with the window device's own
// font code, one entry for each em in pixels that a screen of the page may ask for: the same
// metrics and the same coverage, pixel for pixel, as a window of that height draws.
#include "font.h"

namespace vx {

struct WebGlyph {
    int advance, left, top, width, height;
    int offset;  // of its first coverage byte; rows are `width` apart
};

struct WebFontSize {
    int pixels;
    const char* family;
    const char* face;
    // The metrics of FontInfo in the order of kFontInfoRanges.
    int metrics[sizeof kFontInfoRanges / sizeof kFontInfoRanges[0]];
    bool fixedPitch, outline;
    const WebGlyph* glyphs;  // 256 of them
    const unsigned char* coverage;
};

extern const WebFontSize kWebFontSizes[];
extern const int kWebFontSizeCount;

}  // namespace vx
