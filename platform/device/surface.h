#pragma once
// The screen's memory: what every window draws into, and what a presenter shows.
#include <memory>

#include "geometry.h"
#include "region.h"

namespace vx {

class Surface {
public:
    enum class Kind { Raster, Cells };

    virtual ~Surface() = default;
    virtual Kind kind() const = 0;
    virtual void resize(Size size) = 0;
    // Operations clip to the surface bounds and record what they touch as damage.
    virtual void fill(const Rect& r, Rgb colour) = 0;
    virtual void invert(const Rect& r) = 0;
    // Copies the contents of `src` by (dx, dy); parts of the source outside the surface
    // leave their destination as it was.
    virtual void move(const Rect& src, int dx, int dy) = 0;
    // A surface of the same kind holding a copy of `r` (clipped to this one), to be put back
    // later with paste: the bits saved under a window that goes away again.
    virtual std::unique_ptr<Surface> copy(const Rect& r) const = 0;
    // Puts `from`, a surface of the same kind, with its top left at `at`, touching only `clip`.
    virtual void paste(const Surface& from, Point at, const Rect& clip) = 0;
    // A character over a background in one cell, and the underline of the character in a cell.
    // Only a grid of cells has characters of its own; other surfaces ignore both.
    virtual void putCell(Point, char32_t /*ch*/, Rgb /*fg*/, Rgb /*bg*/) {}
    virtual void underlineCell(Point) {}

    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.w, size_.h}; }

    void damage(const Rect& r) { damage_.add(r.intersect(bounds())); }
    const Region& damaged() const { return damage_; }
    void clearDamage() { damage_.clear(); }

protected:
    Size size_;
    Region damage_;
};

}  // namespace vx
