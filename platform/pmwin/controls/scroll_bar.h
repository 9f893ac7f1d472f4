#pragma once
// The scroll bar control's state.
#include "desktop.h"

namespace vx {

struct ScrollBarData final : ControlData {
    bool vertical = true;
    SHORT pos = 0;
    SHORT first = 0;
    SHORT last = 0;
    // How much one view shows, in the units of the range; 0 takes the bar's own length, in
    // rows of the system font when vertical and in pixels when horizontal. A control that
    // scrolls by items sets it, so that its slider shows the share in sight.
    int visibleUnits = 0;
    // Mouse tracking
    int pressedPart = 0;  // 0 none, 1 first arrow, 2 second arrow, 3 slider, 4 page before, 5 page after
    int dragOffset = 0;   // where in the slider the mouse holds it
    SHORT trackPos = 0;   // the slider's position while it is dragged
    bool repeating = false;
    SHORT mouseX = 0, mouseY = 0;  // where the held mouse was last seen, in the bar's coordinates
};

struct ScrollBarGeometry {
    int length = 0;       // along the bar
    int arrow = 0;        // length of each arrow
    int sliderStart = 0;  // from the bar's start (top or left)
    int sliderLength = 0; // 0 when there is no room or nothing to scroll
};

ScrollBarGeometry scrollBarGeometry(Desktop& d, const Window& w, const ScrollBarData& s, SHORT pos);

}  // namespace vx
