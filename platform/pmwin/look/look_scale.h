#pragma once
// How big the raster look draws. Its measures were made for the 12-pixel system font of a
// 640x480 screen; a system font of another em height scales every one of them alike, so that
// bars, borders and buttons keep the same proportion to the text on every screen.
#include <algorithm>

#include "font.h"

namespace vx {

class LookScale {
public:
    static constexpr int kBaseEm = 12;

    LookScale() = default;
    // A font without an em height keeps the measures as they were made.
    explicit LookScale(const FontInfo& font) : LookScale(font.emHeight) {}
    explicit LookScale(int em) : em_(em > 0 ? em : kBaseEm) {}

    int em() const { return em_; }
    // A measure of the base font's look at this font, rounded to the nearest pixel (halves up),
    // and never below one pixel where there was one.
    int px(int base) const {
        if (base <= 0) return base;
        return std::max(1, int((long(base) * em_ + kBaseEm / 2) / kBaseEm));
    }
    // The width of a line: outlines, bevels and the strokes of marks.
    int line() const { return px(1); }
    // Bitmaps such as icons grow by whole multiples only, and only once there is room for one.
    int bitmapFactor() const { return std::max(1, em_ / kBaseEm); }

private:
    int em_ = kBaseEm;
};

}  // namespace vx
