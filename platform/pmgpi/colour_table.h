#pragma once
// The default logical colour table and the mapping of a presentation space's colour values.
#include "geometry.h"
#include "pmgpi.h"

namespace vx {

// RGB of an index of the default colour table; CLR_DEFAULT is the foreground default.
Rgb defaultColourRgb(LONG index);

}  // namespace vx
