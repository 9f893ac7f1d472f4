// The graphical module's entry point: the window device, the raster system font and PNG
// screenshots, with everything behind them (SDL2, FreeType, fontconfig, libpng) kept inside.
#include "font_setting.h"
#include "graphics_module.h"
#include "png_writer.h"
#include "sdl_presenter.h"
#include "system_font.h"

namespace vx {

namespace {

std::unique_ptr<Device> openWindowDevice(std::string& error) {
    std::unique_ptr<Device> device = openSdlDevice(error);
    if (device) device->systemFont = &openSystemFont;
    return device;
}

bool writeSurfacePng(const RasterSurface& surface, const std::string& path, std::string& error) {
    return writePng(surface, path, error);
}

constexpr GraphicsModule kModule{kGraphicsModuleVersion, &openWindowDevice, &openSystemFont, &faceSettingError,
                                 &writeSurfacePng};

}  // namespace

}  // namespace vx

extern "C" __attribute__((visibility("default"))) const vx::GraphicsModule* vx_graphics_module(int version) {
    return version == vx::kGraphicsModuleVersion ? &vx::kModule : nullptr;
}
