// The raster look of menus: a pale gray bar, a navy highlight, pull-downs framed in black
// with a shadow at their right and bottom.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

MenuMetrics RasterLook::menuMetrics(const FontInfo& font, int cyMenu) const {
    MenuMetrics m;
    int em = std::max(4, font.aveCharWidth);
    m.barPad = em;
    m.barSeparator = 2 * em;
    m.border = 1;
    m.shadow = 2;
    m.inset = 2;
    m.itemHeight = std::max(cyMenu, font.maxBaselineExt + 4);
    m.separatorHeight = 6;
    m.checkWidth = std::max(16, 2 * em);
    m.shortcutGap = 3 * em;
    m.arrowWidth = 12;
    m.rightPad = em;
    return m;
}

void RasterLook::drawMenuBar(Painter& p) const {
    Rect b = p.bounds();
    p.fill(b, kFace);
    p.fill({b.x0, b.y1 - 1, b.x1, b.y1}, kDark);
}

void RasterLook::drawMenuBarItem(Painter& p, const Rect& r, const MenuItemLook& item) const {
    if (item.highlighted) p.fill(r, kActive);
    Rgb ink = !item.enabled ? kShadow : item.highlighted ? kLight : kDark;
    p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
}

void RasterLook::drawMenuBarSeparator(Painter& p, const Rect& r) const {
    int x = r.x0 + r.width() / 2 - 1;
    p.fill({x, r.y0 + 3, x + 1, r.y1 - 3}, kShadow);
    p.fill({x + 1, r.y0 + 3, x + 2, r.y1 - 3}, kLight);
}

void RasterLook::drawPulldownFrame(Painter& p, const Rect& box) const {
    constexpr int shadow = 2;
    p.fill(box, kFace);
    p.frame(box, kDark);
    p.fill({box.x0 + shadow, box.y1, box.x1 + shadow, box.y1 + shadow}, kMenuShadow);
    p.fill({box.x1, box.y0 + shadow, box.x1 + shadow, box.y1}, kMenuShadow);
}

void RasterLook::drawPulldownItem(Painter& p, const Rect& r, const MenuItemLook& item) const {
    p.fill(r, item.highlighted ? kActive : kFace);
    Rgb ink = !item.enabled ? (item.highlighted ? 0xA0A0A0 : kShadow) : item.highlighted ? kLight : kDark;
    if (item.checked) checkMark(p, {r.x0, r.y0, r.x0 + item.labelX, r.y1}, ink);
    p.textInBand(r.x0 + item.labelX, r.y0, r.height(), item.label, ink, true);
    if (!item.shortcut.empty())
        p.textInBand(r.x0 + item.shortcutRight - p.textWidth(item.shortcut), r.y0, r.height(), item.shortcut, ink);
    if (item.cascade) {
        Rect mark{r.x1 - 12, r.y0, r.x1, r.y1};
        triangle(p, mark.x0 + 5, mark.y0 + mark.height() / 2, 7, Direction::Right, ink);
    }
}

void RasterLook::drawPulldownSeparator(Painter& p, const Rect& r) const {
    int y = r.y0 + r.height() / 2 - 1;
    p.fill({r.x0 + 3, y, r.x1 - 3, y + 1}, kShadow);
    p.fill({r.x0 + 3, y + 1, r.x1 - 3, y + 2}, kLight);
}

}  // namespace vx
