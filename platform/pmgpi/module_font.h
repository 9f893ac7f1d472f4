#pragma once
// The graphical module's system font as the graphics layer draws with it: metrics taken once,
// each glyph fetched through the module's table on first use and kept in an atlas of its own.
#include <memory>
#include <string>

#include "font.h"
#include "module_interface.h"

namespace vx {

// The system font for a raster screen of `screenHeight`; `library` keeps the module loaded
// while the font lives. Null with a one-line reason.
std::unique_ptr<Font> openModuleFont(const vx_graphics_table& module, std::shared_ptr<void> library,
                                     int screenHeight, std::string& error);

}  // namespace vx
