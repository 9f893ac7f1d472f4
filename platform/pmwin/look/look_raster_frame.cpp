// The raster look of a frame: its border band, title bar, system menu and min/max buttons.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

namespace {

// Lines across the band where diagonal sizing starts, two at each corner.
void cornerNotches(Painter& p, const Rect& b, const Rect& inner, Size corner, int l) {
    int top = inner.y0, bottom = b.y1 - inner.y1, left = inner.x0, right = b.x1 - inner.x1;
    int cx = std::min(corner.w, b.width() / 2), cy = std::min(corner.h, b.height() / 2);
    for (int x : {b.x0 + cx - l, b.x1 - cx}) {
        p.fill({x, b.y0 + l, x + l, b.y0 + top - l}, kDark);
        p.fill({x, b.y1 - bottom + l, x + l, b.y1 - l}, kDark);
    }
    for (int y : {b.y0 + cy - l, b.y1 - cy}) {
        p.fill({b.x0 + l, y, b.x0 + left - l, y + l}, kDark);
        p.fill({b.x1 - right + l, y, b.x1 - l, y + l}, kDark);
    }
}

}  // namespace

void RasterLook::drawFrameBorder(Painter& p, const Rect& inner, bool active, bool sizing, Size corner) const {
    Rect b = p.bounds();
    int thickness = std::min({inner.x0, inner.y0, b.x1 - inner.x1, b.y1 - inner.y1});
    if (thickness <= 0) return;
    Rgb band = sizing ? (active ? kActiveBand : kInactiveBand) : (active ? kActive : kInactive);
    p.fill({b.x0, b.y0, b.x1, inner.y0}, band);
    p.fill({b.x0, inner.y1, b.x1, b.y1}, band);
    p.fill({b.x0, inner.y0, inner.x0, inner.y1}, band);
    p.fill({inner.x1, inner.y0, b.x1, inner.y1}, band);
    // Lines a quarter of a sizing border at most, so that its band keeps room between them.
    const int l = std::max(1, std::min(scale_.line(), sizing ? thickness / 4 : thickness));
    outline(p, b, kDark, l);
    if (!sizing || thickness < 2 * l + 1) return;
    // A sizing border is a raised band between two black lines, notched at the corners.
    if (thickness >= 3 * l + 1) bevel(p, {b.x0 + l, b.y0 + l, b.x1 - l, b.y1 - l}, true, kLight, kShadow, l);
    if (thickness >= 4 * l + 2)
        bevel(p, {inner.x0 - 2 * l, inner.y0 - 2 * l, inner.x1 + 2 * l, inner.y1 + 2 * l}, false, kLight, kShadow, l);
    outline(p, {inner.x0 - l, inner.y0 - l, inner.x1 + l, inner.y1 + l}, kDark, l);
    cornerNotches(p, b, inner, corner, l);
}

void RasterLook::drawTitleBar(Painter& p, std::string_view title, bool active) const {
    Rect b = p.bounds();
    p.fill(b, active ? kActive : kInactive);
    int w = p.textWidth(title);
    p.textInBand(std::max(scale_.px(4), (b.width() - w) / 2), 0, b.height(), title, active ? kLight : kInactiveText);
}

void RasterLook::drawSysMenuButton(Painter& p, bool, bool pressed) const {
    const int l = scale_.line();
    Rect in = raisedBox(p, p.bounds(), pressed, scale_);
    // The system menu's mark: a bar like a minus sign, white with a black edge and a shadow.
    int w = std::max(4 * l, in.width() * 5 / 8), h = std::max(3 * l, in.height() / 4);
    int x = in.x0 + (in.width() - w) / 2, y = in.y0 + (in.height() - h) / 2;
    p.fill({x + l, y + l, x + w + l, y + h + l}, kShadow);
    p.fill({x, y, x + w, y + h}, kLight);
    outline(p, {x, y, x + w, y + h}, kDark, l);
}

void RasterLook::drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const {
    const int l = scale_.line();
    Rect in = raisedBox(p, r, pressed, scale_);
    if (kind == FrameButton::Minimize) {
        arrowMark(p, in, Direction::Down, true, l);
    } else if (kind == FrameButton::Maximize) {
        arrowMark(p, in, Direction::Up, true, l);
    } else {
        // Restore: both marks, smaller, one above the other.
        int base = std::max(3, std::min(in.width(), in.height()) * 5 / 9 - scale_.px(2)) | 1;
        int cx = in.x0 + (in.width() - 1) / 2, cy = in.y0 + in.height() / 2;
        int h = (base + 1) / 2;
        triangle(p, cx, cy - h + h / 2 - l, base, Direction::Up, kDark);
        triangle(p, cx, cy + h / 2, base, Direction::Down, kDark);
    }
}

}  // namespace vx
