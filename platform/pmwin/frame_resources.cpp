/*
 * Reads no resources: it answers true and leaves the menu list as passed.
 */
#include "frame.h"

namespace vx {

bool loadFrameResources(Desktop&, FrameData&, ULONG, HMODULE, USHORT, std::vector<MenuItem>&) { return true; }

}  // namespace vx
