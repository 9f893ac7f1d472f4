#pragma once
// The system values' defaults and ranges on each kind of device, for its look to hand out.
#include <span>
#include <vector>

#include "look_scale.h"
#include "sys_values.h"

namespace vx {

std::span<const SysValueDefault> cellSysValues();
// The raster values for the 12-pixel system font of a 640x480 screen, and for a system font
// of any size: sizes follow the font, icons grow by whole multiples, and every value that
// could be set at the base size can still be set.
std::span<const SysValueDefault> rasterSysValues();
std::vector<SysValueDefault> rasterSysValues(const LookScale& scale);

}  // namespace vx
