#pragma once
// The system values' defaults and ranges on each kind of device, for its look to hand out.
#include <span>

#include "sys_values.h"

namespace vx {

std::span<const SysValueDefault> cellSysValues();
std::span<const SysValueDefault> rasterSysValues();

}  // namespace vx
