#pragma once
// A device: the surface the window system draws into and the presenter that shows it.
#include <memory>
#include <string>

#include "module_interface.h"
#include "presenter.h"
#include "surface.h"

namespace vx {

class Font;
// Opens the proportional system font for a raster screen of the given height; null with a
// one-line reason.
using SystemFontFactory = std::unique_ptr<Font> (*)(int screenHeight, std::string& error);

struct Device {
    // Keeps the graphical module loaded while its surface, presenter or fonts may be in use;
    // declared first so that it goes last.
    std::shared_ptr<void> module;
    std::string name;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Presenter> presenter;
    // Raster devices: the system font's maker, in this process (tests) or in the graphical
    // module, which makes it through its table. Both null on cells, which have their own font.
    SystemFontFactory systemFont = nullptr;
    const vx_graphics_table* fonts = nullptr;
};

struct DeviceResult {
    std::unique_ptr<Device> device;  // null on failure
    std::string error;               // one line, for stderr
};

// Opens a device by name ("sdl", "tty", "headless", "headless-cells"); an empty name picks
// the first that can work here: sdl when a graphical display answers and the graphical
// module loads, else tty on a terminal.
DeviceResult openDevice(const std::string& name);

}  // namespace vx
