/*
 * Draws for one window onto the shared surface, after place has set its frame and clip. Fills and
 * text work in screen coordinates and are repeated for the rectangles of the clip region, each
 * pass limited to one of them. Colours and position live in the attributes, which save and restore
 * keep on a stack.
 */
#include "presentation_space.h"

#include "colour_table.h"

namespace vx {

// Negative values are special colours and go to the default table even in RGB mode. In that mode
// 0x01FF8040 becomes 0xFF8040.
Rgb PresentationSpace::resolve(LONG colour) const {
    if (attrs_.rgbMode && colour >= 0) return Rgb(colour) & 0xFFFFFF;
    return defaultColourRgb(colour);
}

void PresentationSpace::fill(const Rect& screenRect, Rgb colour) {
    if (!meets(screenRect)) return;
    for (const Rect& c : clip_.rects()) surface_->fill(screenRect.intersect(c), colour);
}

void PresentationSpace::erase() {
    // Asks the default table directly, so RGB mode cannot change the erase colour.
    Rgb bg = defaultColourRgb(CLR_BACKGROUND);
    for (const Rect& c : clip_.rects()) surface_->fill(c, bg);
}

int PresentationSpace::text(POINTL at, const unsigned char* chars, int count, Rgb colour) {
    int x = frame_.x0 + int(at.x);
    // Window y runs up and screen y down: with the frame's y1 at 300, a point at y 20 has its
    // baseline at 280.
    int baseline = frame_.y1 - int(at.y);
    const FontInfo& fi = font_->info();
    int width = font_->textWidth(chars, count);
    Rect box{x, baseline - fi.ascender, x + width, baseline + fi.descender};
    for (const Rect& c : clip_.rects())
        if (c.intersects(box)) font_->draw(*surface_, x, baseline, chars, count, colour, c);
    // The full advance is returned even when the clip hides the text, so the caller's position
    // still moves on.
    return width;
}

LONG PresentationSpace::save() {
    saved_.push_back(attrs_);
    return LONG(saved_.size());
}

bool PresentationSpace::restore(LONG id) {
    // Negative ids count back from the latest save, positive ones name a save.
    LONG depth = LONG(saved_.size());
    // With three saves, -1 gives 3, the latest, and -3 gives 1; 0 gives 0 and is refused below.
    LONG target = id < 0 ? depth + id + 1 : id;
    if (target < 1 || target > depth) return false;
    attrs_ = saved_[std::size_t(target - 1)];
    // Drops the restored save and those after it: restoring 2 of 3 leaves one.
    saved_.resize(std::size_t(target - 1));
    return true;
}

}  // namespace vx
