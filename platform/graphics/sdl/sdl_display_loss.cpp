#include "sdl_display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include <SDL_syswm.h>
#include <SDL_video.h>
#include <X11/Xlib.h>

namespace vx {

namespace {

using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// A client that keeps provoking refusals must not fill the user's terminal.
constexpr int kRefusalsReported = 3;

int endOnLostX(Display*) { endOnLostDisplay("vexolan: the X display was lost; ending\n"); }

int reportRefusedRequest(Display*, XErrorEvent* e) {
    // Xlib's handlers take no context: the count is the process's, as the connection is.
    static int reported = 0;
    if (reported >= kRefusalsReported) return 0;
    ++reported;
    char line[160];
    const int n = std::snprintf(line, sizeof line,
                                "vexolan: the X server refused request %u.%u (error %u, resource 0x%lx); going on\n",
                                unsigned(e->request_code), unsigned(e->minor_code), unsigned(e->error_code),
                                static_cast<unsigned long>(e->resourceid));
    if (n > 0) {
        ssize_t written = ::write(STDERR_FILENO, line, size_t(n) < sizeof line ? size_t(n) : sizeof line - 1);
        (void)written;
    }
    return 0;
}

}  // namespace

void endOnLostDisplay(const char* line) {
    // Only async-signal-safe calls: Xlib may be deep inside a request when it calls us.
    const std::string_view text = line;
    ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    (void)written;
    ::_exit(1);
}

WaylandConnectionWatch::WaylandConnectionWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    // SDL has loaded libwayland-client itself; NOLOAD finds that copy.
    void* client = ::dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (client == nullptr) return;
    getError_ = reinterpret_cast<int (*)(void*)>(::dlsym(client, "wl_display_get_error"));
    display_ = info.info.wl.display;
    // Balances the NOLOAD open; SDL's own reference keeps the library in place.
    ::dlclose(client);
}

bool WaylandConnectionWatch::lost() const { return getError_ && display_ && getError_(display_) != 0; }

void installDisplayErrorHandlers() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return;
    // SDL has loaded libX11 itself; NOLOAD finds that copy and loads nothing new.
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(x11, "XSetIOErrorHandler"))) set(endOnLostX);
    // In place of SDL's own, which only puts back display modes this device never changes
    // before it hands over to Xlib's exit().
    if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(x11, "XSetErrorHandler"))) set(reportRefusedRequest);
    // Balances the NOLOAD open; SDL's own reference keeps the library in place.
    ::dlclose(x11);
}

}  // namespace vx
