// The raster look of entry fields and list boxes: white wells outlined in black, with the
// selection in the title's navy.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

// A field one text row tall keeps its whole row: the outline then runs through the row's
// leading above and below the glyphs, and only the cursor stays inside it.
Rect RasterLook::entryFieldTextArea(const Rect& b, const FontInfo& font, bool margin) const {
    // Between the outline (or the field's edge) and the text.
    const int border = margin ? scale_.line() : 0, pad = scale_.px(2);
    int row = font.maxBaselineExt;
    int top = b.y0 + (b.height() - row + 1) / 2;
    return {b.x0 + border + pad, std::max(top, b.y0 + border), b.x1 - border - pad,
            std::min(top + row, b.y1 - border)};
}

void RasterLook::drawEntryField(Painter& p, const EntryFieldLook& e) const {
    Rect b = p.bounds();
    p.fill(b, kLight);
    if (e.margin) outline(p, b, kDark, scale_.line());
    Rect area = entryFieldTextArea(b, p.font(), e.margin);
    std::string_view shown = p.fitting(e.text, area.width());
    std::size_t from = std::min(e.selFirst, shown.size()), to = std::min(e.selLast, shown.size());
    Rgb fg = e.enabled ? kDark : kShadow;
    int x = area.x0 + p.textInBand(area.x0, b.y0, b.height(), shown.substr(0, from), fg);
    if (to > from) {
        std::string_view selected = shown.substr(from, to - from);
        p.fill({x, area.y0, x + p.textWidth(selected), area.y1}, kActive);
        x += p.textInBand(x, b.y0, b.height(), selected, kLight);
    }
    p.textInBand(x, b.y0, b.height(), shown.substr(to), fg);
}

void RasterLook::drawListBoxFrame(Painter& p) const { outline(p, p.bounds(), kDark, scale_.line()); }

void RasterLook::drawListBoxBackground(Painter& p, const Rect& r) const { p.fill(r, kLight); }

void RasterLook::drawListBoxItem(Painter& p, const Rect& r, const ListItemLook& item) const {
    Rgb bg = item.selected ? kActive : kLight, fg = item.selected ? kLight : kDark;
    p.fill(r, bg);
    const int pad = scale_.px(2);
    p.textInBand(r.x0 + pad, r.y0, r.height(), p.fitting(item.text, r.width() - 2 * pad), fg);
    if (item.cursored && item.focused) p.dottedFrame(r, fg);
}

}  // namespace vx
