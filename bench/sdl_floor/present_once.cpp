// Opens the sdl device as the program does, presents one full 640x480 screen and exits:
// the device's start-up cost, to hold against sdl_floor's.
#include <cstdio>

#include "sdl_presenter.h"

int main() {
    std::string error;
    auto device = vx::openSdlDevice(error);
    if (!device) {
        std::fprintf(stderr, "present_once: %s\n", error.c_str());
        return 1;
    }
    device->surface->fill(device->surface->bounds(), 0x008080);
    device->presenter->present(*device->surface, device->surface->damaged());
    device->surface->clearDamage();
    device->presenter->restore();
    return 0;
}
