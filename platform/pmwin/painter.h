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

    void fill(const Rect& r, Rgb c) { ps_.fill(toScreen(r), c); }
    void invert(const Rect& r);
    // An outline one unit wide.
    void frame(const Rect& r, Rgb c);
    // An outline of every other pixel, as a focus mark, starting lit at the top left.
    void dottedFrame(const Rect& r, Rgb c);
    // Raised or sunken edges of a button or field (raster).
    void bevel(const Rect& r, bool raised, Rgb light, Rgb dark);
    // Text with its baseline at y; '~' marks a mnemonic when `mnemonics` is set. Returns the width.
    int text(int x, int baseline, std::string_view cp850, Rgb colour, bool mnemonics = false);
    int textWidth(std::string_view cp850, bool mnemonics = false) const;
    // The longest start of `cp850` whose characters fit whole in `width`.
    std::string_view fitting(std::string_view cp850, int width) const;
    // Text centred vertically in the band [top, top + height).
    int textInBand(int x, int top, int height, std::string_view cp850, Rgb colour, bool mnemonics = false);
    // The icon scaled into a square of `side` with its top left at `at` (raster).
    void icon(const IconPixels& icon, Point at, int side);
    // One character cell, foreground and background, and the underline of one (cells only).
    void cell(int x, int y, char32_t ch, Rgb fg, Rgb bg);
    void underlineCell(int x, int y);

private:
    Rect toScreen(const Rect& r) const { return r.translated(ps_.frame().x0, ps_.frame().y0); }
    bool clipped(int sx, int sy) const;
    PresentationSpace& ps_;
    const Look& look_;
};

}  // namespace vx
