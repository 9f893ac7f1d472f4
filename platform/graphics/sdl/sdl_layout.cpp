/*
 * Whole-number arithmetic that chooses a scale and screen size, then maps between screen and
 * window pixels through the origin placeIn sets.
 */
#include "sdl_layout.h"

#include <algorithm>

namespace vx {

int chooseScale(Size screen, Size usable, Size decorations) {
    // An empty screen would divide by zero below.
    if (screen.w <= 0 || screen.h <= 0) return 1;
    // A 640x480 screen in 1920x1080 less 16x48: 1904 / 640 and 1032 / 480 both give 2.
    int byWidth = (usable.w - decorations.w) / screen.w;
    int byHeight = (usable.h - decorations.h) / screen.h;
    return std::max(1, std::min(byWidth, byHeight));
}

Size fitScreen(Size screen, Size usable, Size decorations) {
    return {std::max(1, std::min(screen.w, usable.w - decorations.w)),
            std::max(1, std::min(screen.h, usable.h - decorations.h))};
}

Size screenFor(Size window, int scale) {
    scale = std::max(scale, 1);
    return {std::max(1, window.w / scale), std::max(1, window.h / scale)};
}

void SdlLayout::placeIn(Size window) {
    window_ = window;
    Size want = windowSize();
    // An odd spare pixel goes right or below: 5 left over puts the origin at 2.
    origin_ = {std::max(0, (window.w - want.w) / 2), std::max(0, (window.h - want.h) / 2)};
}

Rect SdlLayout::toWindow(const Rect& r) const {
    Rect scaled{origin_.x + r.x0 * scale_, origin_.y + r.y0 * scale_, origin_.x + r.x1 * scale_,
                origin_.y + r.y1 * scale_};
    return scaled.intersect({0, 0, window_.w, window_.h});
}

Point SdlLayout::toScreen(Point p) const {
    // Positions outside the screen come while a button is held; they stay on its edge.
    int x = (p.x - origin_.x) / scale_, y = (p.y - origin_.y) / scale_;
    // The inner max keeps an empty screen's upper bound from being -1, below the lower one, which
    // std::clamp forbids.
    return {std::clamp(x, 0, std::max(0, screen_.w - 1)), std::clamp(y, 0, std::max(0, screen_.h - 1))};
}

}  // namespace vx
