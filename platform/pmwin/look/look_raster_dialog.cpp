// The raster look of dialog items: exact dialog units, and icons at their own size.
#include <algorithm>

#include "look_raster.h"

namespace vx {

namespace {

int floorDiv(long a, long b) { return int(a / b - ((a % b != 0) && ((a < 0) != (b < 0)))); }

}  // namespace

// Pixels are fine enough for the units to be scaled as they are; edges, not sizes, are
// scaled, so that items that meet in the template meet on the screen.
Rect RasterLook::placeDialogItem(const Rect& u, Size box, const Rect& inside) const {
    Rect r{floorDiv(long(u.x0) * box.w, 4), floorDiv(long(u.y0) * box.h, 8), floorDiv(long(u.x1) * box.w, 4),
           floorDiv(long(u.y1) * box.h, 8)};
    return keepInside(r, inside);
}

// At its own size, grown by a whole multiple with the system font, where it fits, else shrunk
// to the control; centred either way.
void RasterLook::drawIcon(Painter& p, const Rect& r, const IconPixels& icon) const {
    if (!icon.size || r.empty()) return;
    int side = std::min({icon.size * scale_.bitmapFactor(), r.width(), r.height()});
    raster::scaledIcon(p, icon, {r.x0 + (r.width() - side) / 2, r.y0 + (r.height() - side) / 2}, side);
}

}  // namespace vx
