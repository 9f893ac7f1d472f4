#pragma once
// A region kept as a list of disjoint rectangles. Small and simple: windows here have
// few overlaps, so a plain list beats a banded structure on both size and speed.
// The first few rectangles live inside the object, so the regions that painting and
// scrolling make and drop all the time never touch the heap.
#include <cstddef>
#include <span>
#include <vector>

#include "geometry.h"

namespace vx {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r) { add(r); }
    Region(const Region& other) { assign(other); }
    Region(Region&& other) noexcept { take(other); }
    Region& operator=(const Region& other) {
        if (this != &other) assign(other);
        return *this;
    }
    Region& operator=(Region&& other) noexcept {
        if (this != &other) take(other);
        return *this;
    }

    bool empty() const { return size_ == 0; }
    std::span<const Rect> rects() const { return {data(), size_}; }
    Rect bounds() const;
    long long area() const;
    bool contains(int x, int y) const;
    bool intersects(const Rect& r) const;

    // Keeps the storage, so that a region that is refilled often stops allocating.
    void clear() { size_ = 0; }
    // The region made of `rects`, which are disjoint already: those of another region.
    void assignDisjoint(std::span<const Rect> rects);
    void add(const Rect& r);  // union
    void add(const Region& r);
    void subtract(const Rect& r);
    void subtract(const Region& r);
    void intersect(const Rect& r);
    void intersect(const Region& r);
    void translate(int dx, int dy);

private:
    // A frame with its controls leaves a border of some twenty pieces, and repainting it whole,
    // as a new screen size does, passes through thirty.
    static constexpr std::size_t kInline = 32;

    Rect* data() { return spilled_ ? spill_.data() : inline_.rects; }
    const Rect* data() const { return spilled_ ? spill_.data() : inline_.rects; }
    std::size_t capacity() const { return spilled_ ? spill_.size() : kInline; }
    void reserve(std::size_t n);
    void push(const Rect& r);
    void removeAt(std::size_t i);
    // Replaces rectangle i by its parts outside `cut`; false when none is left and the
    // rectangle that took slot i has not been looked at yet.
    bool cutAt(std::size_t i, const Rect& cut);
    void assign(const Region& other);
    void take(Region& other);

    // Left unset until written: regions are made and dropped all the time, and clearing the
    // room of every one each time costs more than most regions' whole work.
    union Inline {
        Inline() {}
        Rect rects[kInline];
    } inline_;
    // Once a region outgrows the inline room, all its rectangles live here; its size is
    // the capacity, and only the first size_ entries count.
    std::vector<Rect> spill_;
    std::size_t size_ = 0;
    bool spilled_ = false;
};

}  // namespace vx
