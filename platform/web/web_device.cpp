// The one device of the web build: the page's canvas, linked into the program.
#include "device.h"
#include "graphics_module.h"
#include "raster_surface.h"
#include "web_font.h"
#include "web_page_calls.h"
#include "web_presenter.h"

namespace vx {

DeviceResult openDevice(const std::string& name) {
    DeviceResult result;
    if (!name.empty() && name != "web") {
        result.error = "unknown PM_DISPLAY device '" + name + "' (web)";
        return result;
    }
    auto d = std::make_unique<Device>();
    d->name = "web";
    const std::int32_t size = vx_page_screen_size();
    d->surface = std::make_unique<RasterSurface>(Size{size & 0xFFFF, (size >> 16) & 0xFFFF});
    d->presenter = std::make_unique<WebPresenter>();
    d->systemFont = &openWebSystemFont;
    result.device = std::move(d);
    return result;
}

// The page's font is the one it was built with: there is no face to choose.
std::string fontSettingError() { return {}; }

}  // namespace vx
