#pragma once
// A device: the surface the window system draws into and the presenter that shows it.
#include <memory>
#include <string>

#include "presenter.h"
#include "surface.h"

namespace vx {

struct Device {
    std::string name;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Presenter> presenter;
};

struct DeviceResult {
    std::unique_ptr<Device> device;  // null on failure
    std::string error;               // one line, for stderr
};

// Opens a device by name ("sdl", "tty", "headless", "headless-cells"); an empty name picks
// the first that can work here: sdl with a graphical display, else tty on a terminal.
DeviceResult openDevice(const std::string& name);

// The screen size asked for with PM_SCREEN=WxH, or `fallback`.
Size requestedScreenSize(Size fallback);

}  // namespace vx
