#pragma once
// Where the screen sits in the host window: a whole-number scale and an offset that centres it
// when the host made the window larger than asked for.
#include "geometry.h"

namespace vx {

// Room the host's title bar, borders and panels take around a window; a guess, since the
// real frame size is known only after the window is up.
inline constexpr Size kHostDecorations{16, 48};

// The largest whole-number scale at which `screen` plus the decorations fits `usable`, at least 1.
int chooseScale(Size screen, Size usable, Size decorations = kHostDecorations);

// `screen` cut down to what fits `usable` with the decorations at scale 1; unchanged if it fits.
Size fitScreen(Size screen, Size usable, Size decorations = kHostDecorations);

// The screen that a host window of `window` pixels holds whole at `scale`, at least one pixel
// each way; what is left over stays a margin.
Size screenFor(Size window, int scale);

class SdlLayout {
public:
    SdlLayout() = default;
    SdlLayout(Size screen, int scale) : screen_(screen), scale_(scale < 1 ? 1 : scale), window_(windowSize()) {}

    // The window the screen wants at this scale.
    Size windowSize() const { return {screen_.w * scale_, screen_.h * scale_}; }
    // The host window now has this size: centre the screen in it, or pin it to the top left
    // when the window is too small to hold it.
    void placeIn(Size window);

    Size screen() const { return screen_; }
    int scale() const { return scale_; }
    Point origin() const { return origin_; }
    Size window() const { return window_; }

    // The window shows all of the screen: none of it is cut at the right or bottom.
    bool holdsScreen() const {
        return origin_.x + screen_.w * scale_ <= window_.w && origin_.y + screen_.h * scale_ <= window_.h;
    }
    // A screen rectangle as window pixels, clipped to the window.
    Rect toWindow(const Rect& r) const;
    // A window position as a screen position, held inside the screen.
    Point toScreen(Point window) const;

private:
    Size screen_;
    int scale_ = 1;
    Point origin_;
    Size window_;
};

}  // namespace vx
