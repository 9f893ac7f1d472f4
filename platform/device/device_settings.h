#pragma once
// The device's settings from the environment, checked before anything is opened.
#include <optional>
#include <string>
#include <string_view>

#include "geometry.h"

namespace vx {

// "WxH" in decimal, 160 to 8192 wide and 120 to 8192 high; nothing for any other text.
std::optional<Size> parseScreenSize(std::string_view text);

// A name openDevice knows; the empty name picks one.
bool isDeviceName(std::string_view name);

// The first bad one of PM_DISPLAY and PM_SCREEN, as one line naming it, its value and what
// is allowed; empty when both are unset or good.
std::string deviceSettingsError();

}  // namespace vx
