/*
 * Turns a device name into a surface with its presenter, or into a one-line error. An empty name
 * tries a window first and falls back to the terminal; a given name is tried alone, with no
 * fallback. The graphics module is loaded only on the paths that may draw pixels, and its table
 * and library handle are passed on together. Whatever device results, its presenter is wrapped at
 * the end if the environment asks for session hooks.
 */
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "cell_surface.h"
#include "device.h"
#include "device_settings.h"
#include "display_probe.h"
#include "graphics_module.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "session_hooks.h"
#include "terminal_module.h"

namespace vx {

namespace {

// Both ends must be terminals: with either input or output redirected, an empty name does not fall
// back to the terminal.
bool onTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

// Raster screens draw text with the module's font even when nothing is shown.
std::unique_ptr<Device> openHeadless(bool cells, const LoadedGraphics& graphics) {
    auto d = std::make_unique<Device>();
    d->name = cells ? "headless-cells" : "headless";
    if (cells) {
        d->surface = std::make_unique<CellSurface>(requestedScreenSize({80, 25}));
    } else {
        // The device shares ownership of the library, because the font table set below points into
        // it; the cell variant needs neither.
        d->module = graphics.library;
        d->surface = std::make_unique<RasterSurface>(requestedScreenSize({640, 480}));
        d->fonts = graphics.module;
    }
    auto presenter = std::make_unique<HeadlessPresenter>();
    // Chosen by hand, it would end at once and without a word.
    presenter->endNote = "headless: the device for tests and screenshots takes no input; use PM_DISPLAY=tty or sdl";
    d->presenter = std::move(presenter);
    return d;
}

// A one-line reason why no window opened, under one prefix.
std::string windowError(const std::string& why) {
    constexpr std::string_view prefix = "cannot open a window: ";
    return why.rfind(prefix, 0) == 0 ? why : std::string(prefix) + why;
}

}  // namespace

DeviceResult openDevice(const std::string& name) {
    DeviceResult result;
    LoadedGraphics graphics;
    if (name.empty()) {
        // Probed: any reason against a window falls back to the terminal, where there is one.
        std::string why = graphicalDisplayProblem();
        const bool displayAnswers = why.empty();
        if (displayAnswers) graphics = loadGraphicsModule(why);
        if (graphics.module) result.device = openWindowDevice(graphics, why);
        // Reached when any step towards a window failed. Without a terminal, the error depends on
        // how far it got: the window's own reason if a display answered, otherwise a hint on how
        // to get one.
        if (!result.device) {
            if (onTerminal())
                result.device = openTerminalDevice(result.error);
            else if (displayAnswers)
                result.error = windowError(why);
            else
                result.error = "no display: set DISPLAY for a window, or run in a terminal";
        }
    } else if (name == "headless-cells") {
        result.device = openHeadless(true, graphics);
    } else if (name == "tty") {
        result.device = openTerminalDevice(result.error);
    } else if (name == "headless") {
        graphics = loadGraphicsModule(result.error);
        if (graphics.module)
            result.device = openHeadless(false, graphics);
        else
            result.error = "cannot draw pixels: " + result.error;
    } else if (name == "sdl") {
        // Each step runs only if the one before it succeeded, so result.error holds the reason of
        // the step that failed when windowError adds the prefix.
        result.error = graphicalDisplayProblem();
        if (result.error.empty()) graphics = loadGraphicsModule(result.error);
        if (graphics.module) result.device = openWindowDevice(graphics, result.error);
        if (!result.device) result.error = windowError(result.error);
    } else {
        result.error = "unknown PM_DISPLAY device '" + name + "' (sdl, tty, headless)";
    }
    if (result.device) {
        SessionHooks hooks = sessionHooksFromEnvironment();
        if (const vx_graphics_table* g = graphics.module)
            hooks.writePng = [g, keep = graphics.library](const RasterSurface& s, const std::string& path,
                                                          std::string& error) {
                char why[512] = "";
                // The writer takes rows as wide as the screen; a window's rows may be longer.
                std::vector<std::uint32_t> rows;
                const std::uint32_t* pixels = s.data();
                // With a pitch of 648 and a width of 640, the last 8 pixels of each row are
                // dropped by packing the rows into a temporary buffer. When the two are equal, the
                // surface's own pixels are passed without a copy.
                if (s.pitch() != s.size().w) {
                    rows.resize(std::size_t(s.size().w) * s.size().h);
                    for (int y = 0; y < s.size().h; ++y)
                        std::copy_n(s.data() + std::size_t(y) * s.pitch(), s.size().w,
                                    rows.data() + std::size_t(y) * s.size().w);
                    pixels = rows.data();
                }
                if (g->write_png(pixels, s.size().w, s.size().h, path.c_str(), why, sizeof why)) return true;
                error = why;
                return false;
            };
        // The wrapper takes over the original presenter, so the device still has exactly one; with
        // no hooks it stays unwrapped.
        if (hooks.any())
            result.device->presenter =
                std::make_unique<HookedPresenter>(std::move(result.device->presenter), std::move(hooks));
    }
    return result;
}

}  // namespace vx
