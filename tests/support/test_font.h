#pragma once
// A raster font with fixed, round metrics (average width 7, em increment 10, row height 16,
// descender 4) whose glyphs are solid blocks: for tests and benchmarks that probe pixels.
#include <memory>

#include "font.h"

namespace vx {

std::unique_ptr<Font> makeTestFont();

}  // namespace vx
