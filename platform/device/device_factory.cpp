#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "cell_surface.h"
#include "device.h"
#include "device_settings.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "sdl_presenter.h"
#include "session_hooks.h"
#include "tty_presenter.h"

namespace vx {

Size requestedScreenSize(Size fallback) {
    const char* s = std::getenv("PM_SCREEN");
    std::optional<Size> size = s ? parseScreenSize(s) : std::nullopt;
    return size ? *size : fallback;
}

namespace {

std::unique_ptr<Device> makeHeadless(bool cells) {
    auto d = std::make_unique<Device>();
    d->name = cells ? "headless-cells" : "headless";
    if (cells)
        d->surface = std::make_unique<CellSurface>(requestedScreenSize({80, 25}));
    else
        d->surface = std::make_unique<RasterSurface>(requestedScreenSize({640, 480}));
    auto presenter = std::make_unique<HeadlessPresenter>();
    // Chosen by hand, it would end at once and without a word.
    presenter->endNote = "headless: the device for tests and screenshots takes no input; use PM_DISPLAY=tty or sdl";
    d->presenter = std::move(presenter);
    return d;
}

bool graphicalDisplayReachable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

DeviceResult openDevice(const std::string& requested) {
    DeviceResult result;
    std::string name = requested;
    if (name.empty()) {
        if (graphicalDisplayReachable())
            name = "sdl";
        else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
            name = "tty";
        else {
            result.error = "no display: set DISPLAY for a window, or run in a terminal";
            return result;
        }
    }
    if (name == "headless" || name == "headless-cells") {
        result.device = makeHeadless(name == "headless-cells");
    } else if (name == "tty") {
        result.device = openTtyDevice(result.error);
    } else if (name == "sdl") {
        result.device = openSdlDevice(result.error);
    } else {
        result.error = "unknown PM_DISPLAY device '" + name + "' (sdl, tty, headless)";
    }
    if (result.device) {
        SessionHooks hooks = sessionHooksFromEnvironment();
        if (hooks.any())
            result.device->presenter =
                std::make_unique<HookedPresenter>(std::move(result.device->presenter), std::move(hooks));
    }
    return result;
}

}  // namespace vx
