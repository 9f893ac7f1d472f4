#pragma once
// The device's settings from the environment, checked before anything is opened.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "geometry.h"

namespace vx {

// "WxH" in decimal, 320 to 8192 wide and 240 to 8192 high; nothing for any other text.
std::optional<Size> parseScreenSize(std::string_view text);

// A name openDevice knows; the empty name picks one.
bool isDeviceName(std::string_view name);

// The first bad one of PM_DISPLAY and PM_SCREEN, as one line naming it, its value and what
// is allowed; empty when both are unset or good.
std::string deviceSettingsError();

// The screen size asked for with PM_SCREEN=WxH, or `fallback`.
Size requestedScreenSize(Size fallback);

// The raster system font's em height in pixels on a screen of that height: 12 on 480 lines,
// growing with the screen so text keeps its share of it. At 13 the value table (28 em and 38
// average widths) was 19 pixels wider than the client of a default 640x480 screen; at 12 it
// fits whole. The look's measures follow it too, so that questions asked before a desktop
// opens get the answers of the desktop to come. Fonts made ahead of time (the web page's) are
// made for these sizes.
// Halves round up, in whole numbers: the program links no libm, whose place in every symbol
// lookup of the window's libraries would cost its start 137,000 instructions.
inline int systemFontEmHeight(int screenHeight) {
    return std::max(10, (std::max(screenHeight, 0) + 20) / 40);
}

}  // namespace vx
