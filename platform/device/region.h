#pragma once
// A region kept as a list of disjoint rectangles. Small and simple: windows here have
// few overlaps, so a plain list beats a banded structure on both size and speed.
#include <vector>

#include "geometry.h"

namespace vx {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r) { add(r); }

    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    Rect bounds() const;
    long long area() const;
    bool contains(int x, int y) const;
    bool intersects(const Rect& r) const;

    void clear() { rects_.clear(); }
    void add(const Rect& r);             // union
    void add(const Region& r);
    void subtract(const Rect& r);
    void subtract(const Region& r);
    void intersect(const Rect& r);
    void intersect(const Region& r);
    void translate(int dx, int dy);

private:
    std::vector<Rect> rects_;
};

}  // namespace vx
