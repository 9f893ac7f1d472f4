#pragma once
// Puts screen pixels into an SDL surface of any pixel format, scaled by whole numbers.
#include <cstdint>
#include <vector>

#include <SDL_surface.h>

#include "raster_surface.h"
#include "sdl_layout.h"

namespace vx {

class SdlBlitter {
public:
    // Copies the screen rectangle `r` of `src` to where `layout` puts it in `dst`, which must be
    // locked if it needs locking. Returns the window pixels written, clipped to `dst`.
    Rect copy(const RasterSurface& src, const Rect& r, const SdlLayout& layout, SDL_Surface& dst);

    // Makes in `dst` the move the screen made, scaled, where `dst` holds the screen whole as it
    // was before it.
    void move(const SurfaceMove& m, const SdlLayout& layout, SDL_Surface& dst);

private:
    // Window rows in 0x00RRGGBB for targets SDL must convert; kept to spare an allocation a frame.
    std::vector<std::uint32_t> scratch_;
};

}  // namespace vx
