// The raster look of menus: a pale gray bar, a navy highlight, pull-downs framed in black
// with a shadow at their right and bottom.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

MenuMetrics RasterLook::menuMetrics(const FontInfo& font, int cyMenu) const {
    const LookScale& s = scale_;
    MenuMetrics m;
    // The average character width, but never below 4, sets the horizontal gaps, so padding follows
    // the text; the other measures go through the scale.
    int em = std::max(4, font.aveCharWidth);
    m.barPad = em;
    m.barSeparator = 2 * em;
    m.border = s.line();
    m.shadow = s.px(2);
    m.inset = s.px(2);
    // A row is at least cyMenu high; a taller font raises it to its extent plus the scaled margin.
    m.itemHeight = std::max(cyMenu, font.maxBaselineExt + s.px(4));
    m.separatorHeight = s.px(6);
    m.checkWidth = std::max(s.px(16), 2 * em);
    m.shortcutGap = 3 * em;
    m.arrowWidth = s.px(12);
    m.rightPad = em;
    return m;
}

void RasterLook::drawMenuBar(Painter& p) const {
    Rect b = p.bounds();
    p.fill(b, kFace);
    p.fill({b.x0, b.y1 - scale_.line(), b.x1, b.y1}, kDark);
}

void RasterLook::drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const {
    if (item.highlighted) p.fill(r, kActive);
    // Disabled is tested first, so a highlighted disabled item keeps its gray ink.
    Rgb ink = !item.enabled ? kShadow : item.highlighted ? kLight : kDark;
    p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
}

void RasterLook::drawMenuBarSeparator(Painter& p, const Rect& r) const {
    const int l = scale_.line(), inset = scale_.px(3);
    // The two lines meet at the middle: with l = 1 and a width of 10, the dark one is at offset 4
    // and the light one at 5.
    int x = r.x0 + r.width() / 2 - l;
    p.fill({x, r.y0 + inset, x + l, r.y1 - inset}, kShadow);
    p.fill({x + l, r.y0 + inset, x + 2 * l, r.y1 - inset}, kLight);
}

void RasterLook::drawPulldownFrame(Painter& p, const Rect& box) const {
    const int shadow = scale_.px(2);
    p.fill(box, kFace);
    outline(p, box, kDark, scale_.line());
    // Both strips lie outside `box`, so the painter must reach `shadow` pixels further right and
    // down, the same px(2) that menuMetrics reports. This strip takes the corner, and the right
    // one stops at box.y1.
    p.fill({box.x0 + shadow, box.y1, box.x1 + shadow, box.y1 + shadow}, kMenuShadow);
    p.fill({box.x1, box.y0 + shadow, box.x1 + shadow, box.y1}, kMenuShadow);
}

void RasterLook::drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const {
    p.fill(r, item.highlighted ? kActive : kFace);
    Rgb ink = !item.enabled ? (item.highlighted ? 0xA0A0A0 : kShadow) : item.highlighted ? kLight : kDark;
    if (item.checked) checkMark(p, {r.x0, r.y0, r.x0 + item.labelX, r.y1}, ink, scale_.line());
    p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
    if (!item.shortcut.empty())
        p.textInBand(r.x0 + item.shortcutRight - p.textWidth(item.shortcut), r.y0, r.height(), item.shortcut, ink);
    if (item.cascade) {
        // An odd base, so that the tip sits on the middle row.
        Rect mark{r.x1 - scale_.px(12), r.y0, r.x1, r.y1};
        // Setting the lowest bit makes an even base odd: at em 14, px(7) gives 8 and the base
        // becomes 9, while at em 12 it stays 7.
        triangle(p, mark.x0 + scale_.px(5), mark.y0 + mark.height() / 2, scale_.px(7) | 1, Direction::Right, ink);
    }
}

void RasterLook::drawPulldownSeparator(Painter& p, const Rect& r) const {
    const int l = scale_.line(), inset = scale_.px(3);
    int y = r.y0 + r.height() / 2 - l;
    p.fill({r.x0 + inset, y, r.x1 - inset, y + l}, kShadow);
    p.fill({r.x0 + inset, y + l, r.x1 - inset, y + 2 * l}, kLight);
}

}  // namespace vx
