#pragma once
// PM_FONT checked before the window system starts.
#include <string>

namespace vx {

// One line naming PM_FONT, its value and what is allowed when it names no usable face;
// empty when it is unset, empty or good.
std::string faceSettingError();

}  // namespace vx
