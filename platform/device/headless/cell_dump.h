#pragma once
// The text of a cell screen, for tests and dumps.
#include <string>

#include "cell_surface.h"

namespace vx {

// Every row as UTF-8 followed by a newline, trailing blanks removed.
std::string cellDump(const CellSurface& surface);

}  // namespace vx
