#pragma once
// The proportional system font of raster screens, through FreeType. The program reaches it
// only as the graphical module's font factory (Device::systemFont).
#include <memory>
#include <string>

#include "font.h"

namespace vx {

// The system font for a raster screen of the given height: the face PM_FONT names, else
// DejaVu Sans. Null with a one-line reason in `error` when no face can be loaded.
std::unique_ptr<Font> openSystemFont(int screenHeight, std::string& error);

}  // namespace vx
