#pragma once
// Drawing for the system's own controls, in a window's top-left coordinates (y down), on
// top of a presentation space that clips.
#include <cstdint>
#include <string_view>

#include "presentation_space.h"

namespace vx {

class Look;

// An icon as the system draws it: 0xAARRGGBB pixels, top row first, and a mark for each pixel
// that inverts what lies beneath; `size` by `size`.
struct IconPixels {
    const std::uint32_t* argb = nullptr;
    const std::uint8_t* invert = nullptr;
    int size = 0;
};

class Painter {
public:
    // The look marks mnemonics in its own way.
    Painter(PresentationSpace& ps, const Look& look) : ps_(ps), look_(look) {}

    Rect bounds() const { return {0, 0, ps_.frame().width(), ps_.frame().height()}; }
    const FontInfo& font() const { return ps_.font().info(); }
    PresentationSpace& ps() { return ps_; }
    const Look& look() const { return look_; }

    void fill(const Rect& r, Rgb c) { ps_.fill(toScreen(r), c); }
    // Whether anything drawn inside `r` can show: a part of a control that lies outside what
    // is being repainted is passed by whole.
    bool meets(const Rect& r) const { return ps_.meets(toScreen(r)); }
    void invert(const Rect& r);
    // An outline one unit wide.
    void frame(const Rect& r, Rgb c);
    // An outline of every other pixel, as a focus mark, starting lit at the top left.
    void dottedFrame(const Rect& r, Rgb c);
    // Text with its baseline at y; '~' marks a mnemonic when `mnemonics` is set. Returns the width.
    int text(int x, int baseline, std::string_view cp850, Rgb colour, bool mnemonics = false);
    int textWidth(std::string_view cp850, bool mnemonics = false) const;
    // The longest start of `cp850` whose characters fit whole in `width`.
    std::string_view fitting(std::string_view cp850, int width) const;
    // Text centred vertically in the band [top, top + height).
    int textInBand(int x, int top, int height, std::string_view cp850, Rgb colour, bool mnemonics = false);
    // Where (x, y) lies on the surface, and whether the clip lets a drawing there through: for
    // looks that draw on their own kind of surface.
    Point onSurface(int x, int y) const { return {ps_.frame().x0 + x, ps_.frame().y0 + y}; }
    bool clipped(Point surface) const;

private:
    Rect toScreen(const Rect& r) const { return r.translated(ps_.frame().x0, ps_.frame().y0); }
    PresentationSpace& ps_;
    const Look& look_;
};

}  // namespace vx
