#pragma once
// The graphical module: the window (SDL2), the raster system font (FreeType, fontconfig) and
// PNG screenshots (libpng) in one shared object, loaded only when a raster device is opened,
// so that a terminal session neither needs nor maps any of those libraries.
#include <memory>
#include <string>

#include "device.h"
#include "device_module.h"
#include "raster_surface.h"

namespace vx {

// Changes whenever GraphicsModule or a type it passes changes; program and module must agree.
inline constexpr int kGraphicsModuleVersion = 1;

struct GraphicsModule {
    int version;
    // The sdl device: a RasterSurface of PM_SCREEN's size in a window, with its font factory.
    // Null with a one-line reason.
    std::unique_ptr<Device> (*openWindow)(std::string& error);
    SystemFontFactory systemFont;
    // One line when PM_FONT names no usable face; empty when it is unset or good.
    std::string (*fontSettingError)();
    bool (*writePng)(const RasterSurface& surface, const std::string& path, std::string& error);
};

using LoadedGraphics = LoadedTable<GraphicsModule>;

// The module linked into this executable (test programs), else vexolan-graphics.so next to
// the executable (the build tree), else in the install folder fixed at build time relative
// to it. On failure `module` is null and `error` says why in one line.
LoadedGraphics loadGraphicsModule(std::string& error);

// PM_FONT checked by the graphical module, which draws with it: one line naming it, its value
// and what is allowed; empty when unset, good, or moot (a cell device, or no module to draw).
std::string fontSettingError();

}  // namespace vx

// The module's one entry point: its table when it was built for `version`, else null.
extern "C" const vx::GraphicsModule* vx_graphics_module(int version);
