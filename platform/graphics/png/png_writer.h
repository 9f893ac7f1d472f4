#pragma once
// Screenshots: a raster surface written as an 8-bit RGB PNG file.
#include <cstdint>
#include <string>

#include "raster_surface.h"

namespace vx {

bool writePng(const RasterSurface& surface, const std::string& path, std::string& error);
// `pixels` are 0x..RRGGBB (the top byte is ignored), `pitch` pixels from one row to the next.
bool writePng(const std::uint32_t* pixels, int width, int height, int pitch, const std::string& path,
              std::string& error);

}  // namespace vx
