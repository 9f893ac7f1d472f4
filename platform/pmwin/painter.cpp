/*
 * Draws shapes and text for controls, given in window coordinates with y down. Outlines are built
 * from one-unit fills that go through the presentation space, while inversion works on the surface
 * directly and applies the clip itself. Text goes to the presentation space a character at a time,
 * with y turned round to count from the bottom of the frame.
 */
#include "painter.h"

#include "look.h"

namespace vx {

void Painter::invert(const Rect& r) {
    Rect s = toScreen(r);
    // Inverting a pixel twice restores it, so this relies on the clip's rectangles not
    // overlapping.
    for (const Rect& c : ps_.clip().rects()) ps_.surface().invert(s.intersect(c));
}

void Painter::frame(const Rect& r, Rgb c) {
    if (r.empty()) return;
    fill({r.x0, r.y0, r.x1, r.y0 + 1}, c);
    fill({r.x0, r.y1 - 1, r.x1, r.y1}, c);
    fill({r.x0, r.y0, r.x0 + 1, r.y1}, c);
    fill({r.x1 - 1, r.y0, r.x1, r.y1}, c);
}

void Painter::dottedFrame(const Rect& r, Rgb c) {
    if (r.empty()) return;
    // Lit on one colour of a checkerboard, so that the dots meet evenly at the corners.
    auto dot = [&](int x, int y) {
        if ((x - r.x0 + y - r.y0) % 2 == 0) fill({x, y, x + 1, y + 1}, c);
    };
    for (int x = r.x0; x < r.x1; ++x) dot(x, r.y0), dot(x, r.y1 - 1);
    // The corners belong to the rows above, so the columns leave them out.
    for (int y = r.y0 + 1; y < r.y1 - 1; ++y) dot(r.x0, y), dot(r.x1 - 1, y);
}

int Painter::textWidth(std::string_view s, bool mnemonics) const {
    int w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (mnemonics && s[i] == '~') continue;
        w += ps_.font().advance((unsigned char)s[i]);
    }
    return w;
}

std::string_view Painter::fitting(std::string_view s, int width) const {
    std::size_t n = 0;
    for (int used = 0; n < s.size(); ++n) {
        // With characters 8 wide and a width of 20, used runs 8, 16, 24 and the loop stops with n
        // at 2.
        used += ps_.font().advance((unsigned char)s[n]);
        if (used > width) break;
    }
    return s.substr(0, n);
}

int Painter::text(int x, int baseline, std::string_view s, Rgb colour, bool mnemonics) {
    int start = x;
    POINTL at{};
    int h = ps_.frame().height();
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool mark = false;
        if (mnemonics && s[i] == '~' && i + 1 < s.size()) {
            ++i;
            mark = true;
        }
        auto ch = (unsigned char)s[i];
        at.x = x;
        at.y = h - baseline;
        int adv = ps_.text(at, &ch, 1, colour);
        if (mark) look_.drawMnemonicMark(*this, x, baseline, adv, colour);
        x += adv;
    }
    return x - start;
}

int Painter::textInBand(int x, int top, int height, std::string_view s, Rgb colour, bool mnemonics) {
    const FontInfo& fi = font();
    // A band of 20 and a maxBaselineExt of 13 leave 7 over; (7 + 1) / 2 puts 4 above the text, so
    // an odd unit goes on top.
    int baseline = top + (height - fi.maxBaselineExt + 1) / 2 + fi.ascender;
    return text(x, baseline, s, colour, mnemonics);
}

bool Painter::clipped(Point at) const {
    for (const Rect& c : ps_.clip().rects())
        if (c.contains(at.x, at.y)) return false;
    return true;
}

}  // namespace vx
