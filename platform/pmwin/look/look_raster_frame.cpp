// The raster look of a frame: its border band, title bar, system menu and min/max buttons.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

namespace {

// Lines across the band where diagonal sizing starts, two at each corner.
void cornerNotches(Painter& p, const Rect& b, const Rect& inner, Size corner) {
    int top = inner.y0, bottom = b.y1 - inner.y1, left = inner.x0, right = b.x1 - inner.x1;
    int cx = std::min(corner.w, b.width() / 2), cy = std::min(corner.h, b.height() / 2);
    for (int x : {b.x0 + cx - 1, b.x1 - cx}) {
        p.fill({x, b.y0 + 1, x + 1, b.y0 + top - 1}, kDark);
        p.fill({x, b.y1 - bottom + 1, x + 1, b.y1 - 1}, kDark);
    }
    for (int y : {b.y0 + cy - 1, b.y1 - cy}) {
        p.fill({b.x0 + 1, y, b.x0 + left - 1, y + 1}, kDark);
        p.fill({b.x1 - right + 1, y, b.x1 - 1, y + 1}, kDark);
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
    p.frame(b, kDark);
    if (!sizing || thickness < 3) return;
    // A sizing border is a raised band between two black lines, notched at the corners.
    if (thickness >= 4) bevel(p, {b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1}, true, kLight, kShadow);
    if (thickness >= 6) bevel(p, {inner.x0 - 2, inner.y0 - 2, inner.x1 + 2, inner.y1 + 2}, false, kLight, kShadow);
    p.frame({inner.x0 - 1, inner.y0 - 1, inner.x1 + 1, inner.y1 + 1}, kDark);
    cornerNotches(p, b, inner, corner);
}

void RasterLook::drawTitleBar(Painter& p, std::string_view title, bool active) const {
    Rect b = p.bounds();
    p.fill(b, active ? kActive : kInactive);
    int w = p.textWidth(title);
    p.textInBand(std::max(4, (b.width() - w) / 2), 0, b.height(), title, active ? kLight : kInactiveText);
}

void RasterLook::drawSysMenuButton(Painter& p, bool, bool pressed) const {
    Rect in = raisedBox(p, p.bounds(), pressed);
    // The system menu's mark: a bar like a minus sign, white with a black edge and a shadow.
    int w = std::max(4, in.width() * 5 / 8), h = std::max(3, in.height() / 4);
    int x = in.x0 + (in.width() - w) / 2, y = in.y0 + (in.height() - h) / 2;
    p.fill({x + 1, y + 1, x + w + 1, y + h + 1}, kShadow);
    p.fill({x, y, x + w, y + h}, kLight);
    p.frame({x, y, x + w, y + h}, kDark);
}

void RasterLook::drawFrameButton(Painter& p, const Rect& r, FrameButton kind, bool pressed) const {
    Rect in = raisedBox(p, r, pressed);
    if (kind == FrameButton::Minimize) {
        arrowMark(p, in, Direction::Down, true);
    } else if (kind == FrameButton::Maximize) {
        arrowMark(p, in, Direction::Up, true);
    } else {
        // Restore: both marks, smaller, one above the other.
        int base = std::max(3, std::min(in.width(), in.height()) * 5 / 9 - 2) | 1;
        int cx = in.x0 + (in.width() - 1) / 2, cy = in.y0 + in.height() / 2;
        int h = (base + 1) / 2;
        triangle(p, cx, cy - h + h / 2 - 1, base, Direction::Up, kDark);
        triangle(p, cx, cy + h / 2, base, Direction::Down, kDark);
    }
}

}  // namespace vx
