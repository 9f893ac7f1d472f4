#include "graphics_module.h"

#include <cstdlib>
#include <string_view>

#include "device_module.h"
#include "module_import.h"

// Test programs link the module's code in; the program itself never does and loads it.
#pragma weak vx_graphics_module

namespace vx {

LoadedGraphics loadGraphicsModule(std::string& error) {
    return loadDeviceModule<vx_graphics_table>("graphical module", "vexolan-graphics.so", "vx_graphics_module",
                                               vx_graphics_module, error);
}

std::unique_ptr<Device> openWindowDevice(const LoadedGraphics& graphics, std::string& error) {
    vx_opened_device opened{};
    char why[512] = "";
    if (!graphics.module->open_window(&opened, why, sizeof why)) {
        error = why;
        return nullptr;
    }
    std::unique_ptr<Device> device = importDevice(opened, graphics.library, "sdl");
    device->fonts = graphics.module;
    return device;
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
    char why[512] = "";
    return graphics.module && graphics.module->font_setting_error(why, sizeof why) ? std::string(why) : std::string();
}

}  // namespace vx
