// The raster look of scroll bars and push buttons.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

void RasterLook::drawScrollBar(Painter& p, const ScrollBarLook& s) const {
    Rect b = p.bounds();
    p.fill(b, kTrack);
    p.frame(b, kDark);
    int a = s.arrowLength;
    Rect first = s.vertical ? Rect{b.x0, b.y0, b.x1, b.y0 + a} : Rect{b.x0, b.y0, b.x0 + a, b.y1};
    Rect second = s.vertical ? Rect{b.x0, b.y1 - a, b.x1, b.y1} : Rect{b.x1 - a, b.y0, b.x1, b.y1};
    if (a > 0) {
        arrowMark(p, raisedBox(p, first, s.pressedPart == 1), s.vertical ? Direction::Up : Direction::Left, s.enabled);
        arrowMark(p, raisedBox(p, second, s.pressedPart == 2), s.vertical ? Direction::Down : Direction::Right,
                  s.enabled);
    }
    if (s.enabled && s.sliderLength > 0) {
        Rect slider = s.vertical ? Rect{b.x0, s.sliderStart, b.x1, s.sliderStart + s.sliderLength}
                                 : Rect{s.sliderStart, b.y0, s.sliderStart + s.sliderLength, b.y1};
        raisedBox(p, slider, false);
    }
}

void RasterLook::drawPushButton(Painter& p, const ButtonLook& b) const {
    Rect r = p.bounds();
    p.fill(r, kFace);
    // The default button's outline is two pixels thick; every button's corners are cut round.
    Rect box = r;
    if (b.isDefault) {
        p.frame(r, kDark);
        box = {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
    }
    Rect content = raisedBox(p, box, b.pressed);
    for (Rect corner : {Rect{r.x0, r.y0, r.x0 + 1, r.y0 + 1}, Rect{r.x1 - 1, r.y0, r.x1, r.y0 + 1},
                        Rect{r.x0, r.y1 - 1, r.x0 + 1, r.y1}, Rect{r.x1 - 1, r.y1 - 1, r.x1, r.y1}})
        p.fill(corner, kFace);
    int w = p.textWidth(b.text, true);
    int x = content.x0 + (content.width() - w) / 2;
    p.textInBand(x, content.y0, content.height(), b.text, b.enabled ? kDark : kShadow, true);
    if (b.focused) {
        int rowHeight = p.font().maxBaselineExt;
        int top = content.y0 + (content.height() - rowHeight + 1) / 2;
        Rect ring{x - 2, top - 1, x + w + 2, top + rowHeight + 1};
        p.dottedFrame(ring.intersect(content), kDark);
    }
}

}  // namespace vx
