#pragma once
// A presentation space: where a window draws, in the window's own coordinates (origin at its
// bottom left, y up), clipped to what it may touch of the screen.
#include <vector>

#include "font.h"
#include "pmgpi.h"
#include "region.h"
#include "surface.h"

namespace vx {

struct PsAttributes {
    LONG colour = CLR_DEFAULT;
    LONG backColour = CLR_BACKGROUND;
    bool rgbMode = false;  // colour values are 0xRRGGBB rather than indices
    POINTL position{0, 0};
};

class PresentationSpace {
public:
    PresentationSpace(Surface& surface, const Font& font) : surface_(&surface), font_(&font) {}

    // Places the space on the screen: `frame` is the window's screen rectangle, `clip` what it
    // may draw on (screen coordinates).
    void place(const Rect& frame, const Region& clip) {
        frame_ = frame;
        clip_ = clip;
        clipBounds_ = clip_.bounds();
    }
    const Rect& frame() const { return frame_; }
    const Region& clip() const { return clip_; }
    // Whether a drawing in `screenRect` may touch anything: a control draws all its parts
    // whatever small piece of it is being repainted.
    bool meets(const Rect& screenRect) const { return screenRect.intersects(clipBounds_); }
    Surface& surface() const { return *surface_; }
    const Font& font() const { return *font_; }
    PsAttributes& attributes() { return attrs_; }

    Rgb resolve(LONG colour) const;
    // Window rectangle (exclusive right and top) to a screen rectangle.
    Rect toScreen(const RECTL& r) const {
        return apiToSurface(frame_, Rect{int(r.xLeft), int(r.yBottom), int(r.xRight), int(r.yTop)});
    }

    void fill(const Rect& screenRect, Rgb colour);
    void erase();
    // Text with the start of its baseline at a window point; returns the advance.
    int text(POINTL at, const unsigned char* chars, int count, Rgb colour);

    LONG save();
    bool restore(LONG id);

private:
    Surface* surface_;
    const Font* font_;
    Rect frame_;
    Region clip_;
    Rect clipBounds_;
    PsAttributes attrs_;
    std::vector<PsAttributes> saved_;
};

}  // namespace vx
