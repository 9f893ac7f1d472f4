#include "graphics_module.h"

#include <cstdlib>
#include <string_view>

#include "device_module.h"

// Test programs link the module's code in; the program itself never does and loads it.
#pragma weak vx_graphics_module

namespace vx {

LoadedGraphics loadGraphicsModule(std::string& error) {
    return loadDeviceModule<GraphicsModule>("graphical module", "vexolan-graphics.so", "vx_graphics_module",
                                            vx_graphics_module, kGraphicsModuleVersion, error);
}

std::string fontSettingError() {
    const char* font = std::getenv("PM_FONT");
    if (font == nullptr || *font == 0) return {};
    // Cells have no fonts to choose. Nor can a font be checked without the module that draws
    // with it, and without the module no raster device opens.
    const char* display = std::getenv("PM_DISPLAY");
    if (display && (std::string_view(display) == "tty" || std::string_view(display) == "headless-cells")) return {};
    std::string unused;
    LoadedGraphics graphics = loadGraphicsModule(unused);
    return graphics.module ? graphics.module->fontSettingError() : std::string();
}

}  // namespace vx
