// Drawing pieces the raster look's controls share, its measures and the look's factory.
#include "look_raster.h"

#include <algorithm>

#include "device_values.h"

namespace vx {

namespace raster {

void bevel(Painter& p, const Rect& r, bool raised, Rgb light, Rgb dark) {
    if (r.empty()) return;
    Rgb tl = raised ? light : dark, br = raised ? dark : light;
    p.fill({r.x0, r.y0, r.x1, r.y0 + 1}, tl);
    p.fill({r.x0, r.y0, r.x0 + 1, r.y1}, tl);
    p.fill({r.x0, r.y1 - 1, r.x1, r.y1}, br);
    p.fill({r.x1 - 1, r.y0, r.x1, r.y1}, br);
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

Rect raisedBox(Painter& p, const Rect& r, bool pressed) {
    p.fill(r, kFace);
    p.frame(r, kDark);
    Rect in{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
    if (in.empty()) return in;
    if (pressed) {
        p.fill({in.x0, in.y0, in.x1, in.y0 + 1}, kShadow);
        p.fill({in.x0, in.y0, in.x0 + 1, in.y1}, kShadow);
        return {in.x0 + 2, in.y0 + 2, in.x1 - 1, in.y1 - 1};
    }
    // Boxes big enough for it get a second row of shadow, the depth of the era's buttons.
    int depth = std::min(in.width(), in.height()) >= 12 ? 2 : 1;
    p.fill({in.x0, in.y0, in.x1, in.y0 + 1}, kLight);
    p.fill({in.x0, in.y0, in.x0 + 1, in.y1}, kLight);
    for (int i = 0; i < depth; ++i) {
        p.fill({in.x0 + i, in.y1 - 1 - i, in.x1 - i, in.y1 - i}, kShadow);
        p.fill({in.x1 - 1 - i, in.y0 + i, in.x1 - i, in.y1 - i}, kShadow);
    }
    return {in.x0 + 1, in.y0 + 1, in.x1 - depth, in.y1 - depth};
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

void arrowMark(Painter& p, const Rect& r, Direction dir, bool enabled) {
    int base = std::max(3, std::min(r.width(), r.height()) * 2 / 3) | 1;
    int cx = r.x0 + (r.width() - 1) / 2, cy = r.y0 + r.height() / 2;
    if (!enabled) triangle(p, cx + 1, cy + 1, base, dir, kLight);
    triangle(p, cx, cy, base, dir, enabled ? kDark : kShadow);
}

void checkMark(Painter& p, const Rect& r, Rgb c) {
    int x = r.x0 + (r.width() - 9) / 2, y = r.y0 + r.height() / 2 - 1;
    for (int i = 0; i < 3; ++i) p.fill({x + i, y + i, x + i + 1, y + i + 2}, c);
    for (int i = 0; i < 6; ++i) p.fill({x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, c);
}

}  // namespace raster

void RasterLook::drawMnemonicMark(Painter& p, int x, int baseline, int advance, Rgb colour) const {
    const FontInfo& fi = p.font();
    int y = baseline + std::max(1, fi.underscorePosition);
    p.fill({x, y, x + advance, y + std::max(1, fi.underscoreSize)}, colour);
}

MessageBoxMetrics RasterLook::messageBoxMetrics(const FontInfo& font) const {
    MessageBoxMetrics m;
    m.lineHeight = font.maxBaselineExt;
    m.margin = 10;
    m.textLeft = 12;
    m.iconLeft = 12;
    m.iconWidth = 32;
    m.iconHeight = 32;
    m.iconAdvance = 40;
    m.minTextHeight = 0;
    m.textGap = 12;
    m.horizontalPad = 24;
    m.captionPad = 40;
    m.buttonWidth = 72;
    m.buttonHeight = font.maxBaselineExt + 10;
    m.buttonGap = 8;
    return m;
}

// Room for the icon with its title below it, and never narrower than the title needs.
IconicFrame RasterLook::iconicFrame(Size icon, const FontInfo& font) const {
    return {{8, 8}, {std::max(icon.w + 24, 72), icon.h + font.maxBaselineExt + 2}};
}

// Raster devices bring their system font (Device::systemFont); a device without one has none.
std::unique_ptr<Font> RasterLook::openSystemFont(Size, std::string& error) const {
    error = "the device has no system font for pixels";
    return nullptr;
}

std::span<const SysValueDefault> RasterLook::sysValueDefaults() const { return rasterSysValues(); }

std::unique_ptr<Look> makeRasterLook() { return std::make_unique<RasterLook>(); }

}  // namespace vx
