#pragma once
// The graphical module: the window (SDL2), the raster system font (FreeType, fontconfig) and
// PNG screenshots (libpng) in one shared object, loaded only when a raster device is opened,
// so that a terminal session neither needs nor maps any of those libraries. It meets the
// program through vx_graphics_table (module_interface.h).
#include <memory>
#include <string>

#include "device.h"
#include "device_module.h"
#include "module_interface.h"

namespace vx {

using LoadedGraphics = LoadedTable<vx_graphics_table>;

// The module linked into this executable (test programs), else vexolan-graphics.so next to
// the executable (the build tree), else in the install folder fixed at build time relative
// to it. On failure `module` is null and `error` says why in one line.
LoadedGraphics loadGraphicsModule(std::string& error);

// The sdl device, through the module, which it keeps loaded; null with a one-line reason.
std::unique_ptr<Device> openWindowDevice(const LoadedGraphics& graphics, std::string& error);

// PM_FONT checked by the graphical module, which draws with it: one line naming it, its value
// and what is allowed; empty when unset, good, or moot (a cell device, or no module to draw).
std::string fontSettingError();

}  // namespace vx

// The module's one entry point: its table, whatever version it is of.
extern "C" const vx_graphics_table* vx_graphics_module(void);
