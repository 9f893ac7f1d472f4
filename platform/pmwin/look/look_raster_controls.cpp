// The raster look of scroll bars and push buttons.
#include <algorithm>

#include "look_raster.h"

namespace vx {

using namespace raster;

// Paints back to front: track and outline, then the arrow boxes, then the slider, as raisedBox
// fills its whole rectangle. pressedPart 1 sinks the first arrow and 2 the second; the slider is
// drawn raised whatever the value.
void RasterLook::drawScrollBar(Painter& p, const ScrollBarLook& s) const {
    const int l = scale_.line();
    Rect b = p.bounds();
    p.fill(b, kTrack);
    outline(p, b, kDark, l);
    int a = s.arrowLength;
    Rect first = s.vertical ? Rect{b.x0, b.y0, b.x1, b.y0 + a} : Rect{b.x0, b.y0, b.x0 + a, b.y1};
    Rect second = s.vertical ? Rect{b.x0, b.y1 - a, b.x1, b.y1} : Rect{b.x1 - a, b.y0, b.x1, b.y1};
    // A line step repaints only the track around the slider's ends; the arrows stay as they are.
    if (a > 0 && p.meets(first))
        arrowMark(p, raisedBox(p, first, s.pressedPart == 1, scale_), s.vertical ? Direction::Up : Direction::Left,
                  s.enabled, l);
    if (a > 0 && p.meets(second))
        arrowMark(p, raisedBox(p, second, s.pressedPart == 2, scale_),
                  s.vertical ? Direction::Down : Direction::Right, s.enabled, l);
    // A disabled bar shows no slider. sliderStart is a painter coordinate along the bar, not an
    // offset from the first arrow's end.
    if (s.enabled && s.sliderLength > 0) {
        Rect slider = s.vertical ? Rect{b.x0, s.sliderStart, b.x1, s.sliderStart + s.sliderLength}
                                 : Rect{s.sliderStart, b.y0, s.sliderStart + s.sliderLength, b.y1};
        if (p.meets(slider)) raisedBox(p, slider, false, scale_);
    }
}

void RasterLook::drawPushButton(Painter& p, const ButtonLook& b) const {
    const int l = scale_.line();
    Rect r = p.bounds();
    p.fill(r, kFace);
    // The default button's outline is two lines thick; every button's corners are cut round.
    Rect box = r;
    // raisedBox draws its own black outline, so moving its box in by one line puts the two
    // outlines side by side.
    if (b.isDefault) {
        outline(p, r, kDark, l);
        box = {r.x0 + l, r.y0 + l, r.x1 - l, r.y1 - l};
    }
    Rect content = raisedBox(p, box, b.pressed, scale_);
    // This has to follow raisedBox, whose outline would blacken the corners again.
    for (Rect corner : {Rect{r.x0, r.y0, r.x0 + l, r.y0 + l}, Rect{r.x1 - l, r.y0, r.x1, r.y0 + l},
                        Rect{r.x0, r.y1 - l, r.x0 + l, r.y1}, Rect{r.x1 - l, r.y1 - l, r.x1, r.y1}})
        p.fill(corner, kFace);
    int w = p.textWidth(b.text, true);
    // A pressed box's content lies further right and down, so the label and its focus ring move
    // with it.
    int x = content.x0 + (content.width() - w) / 2;
    p.textInBand(x, content.y0, content.height(), b.text, b.enabled ? kDark : kShadow, true);
    if (b.focused) {
        int rowHeight = p.font().maxBaselineExt;
        // An odd remainder rounds down the box: content 21 high with a 16-pixel row starts 3 below
        // content.y0.
        int top = content.y0 + (content.height() - rowHeight + 1) / 2;
        int side = scale_.px(2);
        Rect ring{x - side, top - l, x + w + side, top + rowHeight + l};
        // Clipping to the content keeps a long label's ring off the bevel.
        p.dottedFrame(ring.intersect(content), kDark);
    }
}

}  // namespace vx
