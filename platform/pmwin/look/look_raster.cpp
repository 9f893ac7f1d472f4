// Drawing pieces the raster look's controls share, its measures and the look's factory.
#include "look_raster.h"

#include <algorithm>

#include "device_values.h"

namespace vx {

namespace raster {

void bevel(Painter& p, const Rect& r, bool raised, Rgb light, Rgb dark, int line) {
    if (r.empty()) return;
    Rgb tl = raised ? light : dark, br = raised ? dark : light;
    p.fill({r.x0, r.y0, r.x1, r.y0 + line}, tl);
    p.fill({r.x0, r.y0, r.x0 + line, r.y1}, tl);
    p.fill({r.x0, r.y1 - line, r.x1, r.y1}, br);
    p.fill({r.x1 - line, r.y0, r.x1, r.y1}, br);
}

void outline(Painter& p, const Rect& r, Rgb c, int line) {
    if (r.empty()) return;
    p.fill({r.x0, r.y0, r.x1, r.y0 + line}, c);
    p.fill({r.x0, r.y1 - line, r.x1, r.y1}, c);
    p.fill({r.x0, r.y0, r.x0 + line, r.y1}, c);
    p.fill({r.x1 - line, r.y0, r.x1, r.y1}, c);
}

void scaledIcon(Painter& p, const IconPixels& icon, Point at, int side) {
    const int n = icon.size;
    if (!n || side <= 0 || !icon.argb || !icon.invert) return;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::size_t i = std::size_t(y * n / side) * n + std::size_t(x * n / side);
            Rect px{at.x + x, at.y + y, at.x + x + 1, at.y + y + 1};
            if (icon.invert[i])
                p.invert(px);
            else if (icon.argb[i] >> 24)
                p.fill(px, icon.argb[i] & 0xFFFFFF);
        }
}

Rect raisedBox(Painter& p, const Rect& r, bool pressed, const LookScale& s) {
    const int l = s.line();
    p.fill(r, kFace);
    outline(p, r, kDark, l);
    Rect in{r.x0 + l, r.y0 + l, r.x1 - l, r.y1 - l};
    if (in.empty()) return in;
    if (pressed) {
        p.fill({in.x0, in.y0, in.x1, in.y0 + l}, kShadow);
        p.fill({in.x0, in.y0, in.x0 + l, in.y1}, kShadow);
        return {in.x0 + 2 * l, in.y0 + 2 * l, in.x1 - l, in.y1 - l};
    }
    // Boxes big enough for it get a second row of shadow, the depth of the era's buttons.
    int depth = std::min(in.width(), in.height()) >= s.px(12) ? 2 : 1;
    p.fill({in.x0, in.y0, in.x1, in.y0 + l}, kLight);
    p.fill({in.x0, in.y0, in.x0 + l, in.y1}, kLight);
    for (int i = 0; i < depth; ++i) {
        int a = i * l, b = a + l;
        p.fill({in.x0 + a, in.y1 - b, in.x1 - a, in.y1 - a}, kShadow);
        p.fill({in.x1 - b, in.y0 + a, in.x1 - a, in.y1 - a}, kShadow);
    }
    return {in.x0 + l, in.y0 + l, in.x1 - depth * l, in.y1 - depth * l};
}

void triangle(Painter& p, int cx, int cy, int base, Direction dir, Rgb c) {
    int height = (base + 1) / 2;
    int start = -height / 2;
    for (int k = 0; k < height; ++k) {
        // Row k from the tip is 2k + 1 wide.
        int half = k;
        int along = dir == Direction::Up || dir == Direction::Left ? start + k : start + height - 1 - k;
        if (dir == Direction::Up || dir == Direction::Down)
            p.fill({cx - half, cy + along, cx + half + 1, cy + along + 1}, c);
        else
            p.fill({cx + along, cy - half, cx + along + 1, cy + half + 1}, c);
    }
}

// The base stays odd, so that the tip sits on the middle column.
void arrowMark(Painter& p, const Rect& r, Direction dir, bool enabled, int line) {
    int base = std::max(3, std::min(r.width(), r.height()) * 2 / 3) | 1;
    int cx = r.x0 + (r.width() - 1) / 2, cy = r.y0 + r.height() / 2;
    if (!enabled) triangle(p, cx + line, cy + line, base, dir, kLight);
    triangle(p, cx, cy, base, dir, enabled ? kDark : kShadow);
}

// Drawn on a grid of squares a line wide, so that the tick keeps its shape at every size.
void checkMark(Painter& p, const Rect& r, Rgb c, int line) {
    const int k = line;
    int x = r.x0 + (r.width() - 9 * k) / 2, y = r.y0 + r.height() / 2 - k;
    for (int i = 0; i < 3; ++i) p.fill({x + i * k, y + i * k, x + (i + 1) * k, y + (i + 2) * k}, c);
    for (int i = 0; i < 6; ++i) p.fill({x + (3 + i) * k, y + (1 - i) * k, x + (4 + i) * k, y + (3 - i) * k}, c);
}

}  // namespace raster

void RasterLook::drawMnemonicMark(Painter& p, int x, int baseline, int advance, Rgb colour) const {
    const FontInfo& fi = p.font();
    int y = baseline + std::max(1, fi.underscorePosition);
    p.fill({x, y, x + advance, y + std::max(1, fi.underscoreSize)}, colour);
}

MessageBoxMetrics RasterLook::messageBoxMetrics(const FontInfo& font) const {
    const LookScale& s = scale_;
    MessageBoxMetrics m;
    m.lineHeight = font.maxBaselineExt;
    m.margin = s.px(10);
    m.textLeft = s.px(12);
    m.iconLeft = s.px(12);
    m.iconWidth = s.px(32);
    m.iconHeight = s.px(32);
    m.iconAdvance = s.px(40);
    m.minTextHeight = 0;
    m.textGap = s.px(12);
    m.horizontalPad = s.px(24);
    m.captionPad = s.px(40);
    m.buttonWidth = s.px(72);
    m.buttonHeight = font.maxBaselineExt + s.px(10);
    m.buttonGap = s.px(8);
    return m;
}

// Room for the icon with its title below it, and never narrower than the title needs.
IconicFrame RasterLook::iconicFrame(Size icon, const FontInfo& font) const {
    const LookScale& s = scale_;
    return {{s.px(8), s.px(8)}, {std::max(icon.w + s.px(24), s.px(72)), icon.h + font.maxBaselineExt + s.px(2)}};
}

// Raster devices bring their system font (Device::systemFont); a device without one has none.
std::unique_ptr<Font> RasterLook::openSystemFont(Size, std::string& error) const {
    error = "the device has no system font for pixels";
    return nullptr;
}

void RasterLook::useSystemFont(const FontInfo& font) {
    scale_ = LookScale(font);
    values_ = rasterSysValues(scale_);
}

std::span<const SysValueDefault> RasterLook::sysValueDefaults() const { return values_; }

std::unique_ptr<Look> makeRasterLook() { return std::make_unique<RasterLook>(); }

}  // namespace vx
