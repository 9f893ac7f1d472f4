#pragma once
// Device geometry: integer pixels (or cells), origin at the top left, y growing down,
// rectangles half-open on the right and bottom edges.
#include <algorithm>
#include <cstdint>

namespace vx {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int w = 0;
    int h = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static constexpr Rect fromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr long long area() const { return empty() ? 0 : (long long)width() * height(); }
    constexpr bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    constexpr bool contains(const Rect& r) const {
        return r.empty() || (r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1);
    }
    constexpr Rect intersect(const Rect& r) const {
        Rect o{std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
        return o.empty() ? Rect{} : o;
    }
    constexpr bool intersects(const Rect& r) const { return !intersect(r).empty(); }
    constexpr Rect translated(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    constexpr Rect unite(const Rect& r) const {
        if (empty()) return r;
        if (r.empty()) return *this;
        return {std::min(x0, r.x0), std::min(y0, r.y0), std::max(x1, r.x1), std::max(y1, r.y1)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The one conversion between the API's coordinates and a surface's. The API counts from the
// bottom left of a box with y up; a surface counts from its top left with y down. `box` is the
// box in surface coordinates (a window's screen rectangle, or {0, 0, cx, cy} for the window
// itself). A point names a row of pixels or cells; a rectangle's edges lie between rows.
constexpr Point apiToSurface(const Rect& box, Point p) { return {box.x0 + p.x, box.y1 - 1 - p.y}; }
constexpr Point surfaceToApi(const Rect& box, Point p) { return {p.x - box.x0, box.y1 - 1 - p.y}; }
constexpr Rect apiToSurface(const Rect& box, const Rect& r) {
    return {box.x0 + r.x0, box.y1 - r.y1, box.x0 + r.x1, box.y1 - r.y0};
}
constexpr Rect surfaceToApi(const Rect& box, const Rect& r) {
    return {r.x0 - box.x0, box.y1 - r.y1, r.x1 - box.x0, box.y1 - r.y0};
}

// 0x00RRGGBB
using Rgb = std::uint32_t;

}  // namespace vx
