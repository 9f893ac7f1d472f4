#pragma once
// The text cursor: one per desktop, blinking in a window at the rate of SV_CURSORRATE.
#include "geometry.h"
#include "pmwin.h"

namespace vx {

class Desktop;

class TextCursor {
public:
    bool create(Desktop& d, HWND hwnd, int x, int y, int cx, int cy);
    bool destroy(Desktop& d, HWND hwnd);
    bool show(Desktop& d, HWND hwnd, bool visible);
    bool move(Desktop& d, int x, int y);
    // The blink: called by the system's timer window.
    void blink(Desktop& d);
    // Painting or scrolling the cursor's window takes the cursor off first and puts it back
    // after, so that the paint neither covers it nor inverts it a second time.
    void hideForPaint(Desktop& d, HWND hwnd, HPS paintSpace);
    void paintEnded(Desktop& d, HPS paintSpace);
    // SV_CURSORRATE changed: the blink follows at once.
    void rateChanged(Desktop& d);
    bool on() const { return on_; }
    HWND window() const { return hwnd_; }

private:
    void toggle(Desktop& d);
    void restartTimer(Desktop& d);
    HWND hwnd_ = 0;
    HWND timerWindow_ = 0;
    Rect rect_;  // in the window, top-left coordinates
    int hideCount_ = 1;
    bool on_ = false;
    HPS paintSpace_ = 0;
    bool hiddenForPaint_ = false;
};

}  // namespace vx
