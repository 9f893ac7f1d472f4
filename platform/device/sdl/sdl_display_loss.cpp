#include "sdl_display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string_view>

#include <SDL_video.h>

namespace vx {

namespace {

// Xlib's handler type, with the Display left opaque: this file needs nothing else of Xlib.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

int endOnLostDisplay(void*) {
    static constexpr std::string_view message = "vexolan: the X display was lost; ending\n";
    // Only async-signal-safe calls: Xlib may be deep inside a request when it calls us.
    ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
    (void)written;
    ::_exit(1);
}

}  // namespace

void endProcessOnDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return;
    // SDL has loaded libX11 itself; NOLOAD finds that copy and loads nothing new.
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(x11, "XSetIOErrorHandler"))) set(endOnLostDisplay);
    // Balances the NOLOAD open; SDL's own reference keeps the library in place.
    ::dlclose(x11);
}

}  // namespace vx
