#include "region.h"

#include <algorithm>

namespace vx {

namespace {

// The parts of `r` outside `c`, where `c` is a non-empty part of `r`: at most four, in
// bands, the full-width ones above and below first.
int differenceParts(const Rect& r, const Rect& c, Rect (&out)[4]) {
    int n = 0;
    if (r.y0 < c.y0) out[n++] = {r.x0, r.y0, r.x1, c.y0};
    if (c.y1 < r.y1) out[n++] = {r.x0, c.y1, r.x1, r.y1};
    if (r.x0 < c.x0) out[n++] = {r.x0, c.y0, c.x0, c.y1};
    if (c.x1 < r.x1) out[n++] = {c.x1, c.y0, r.x1, c.y1};
    return n;
}

}  // namespace

void Region::reserve(std::size_t n) {
    if (n <= capacity()) return;
    std::size_t grown = std::max(n, 2 * capacity());
    if (spilled_) {
        spill_.resize(grown);
        return;
    }
    spill_.resize(grown);
    std::copy(inline_.rects, inline_.rects + size_, spill_.begin());
    spilled_ = true;
}

void Region::push(const Rect& r) {
    if (size_ == capacity()) reserve(size_ + 1);
    data()[size_++] = r;
}

void Region::removeAt(std::size_t i) {
    Rect* d = data();
    d[i] = d[size_ - 1];
    --size_;
}

bool Region::cutAt(std::size_t i, const Rect& cut) {
    Rect p = data()[i];
    Rect c = p.intersect(cut);
    if (c.empty()) return true;
    Rect parts[4];
    int n = differenceParts(p, c, parts);
    if (n == 0) {
        removeAt(i);
        return false;
    }
    data()[i] = parts[0];
    for (int k = 1; k < n; ++k) push(parts[k]);
    return true;
}

void Region::assignDisjoint(std::span<const Rect> rects) {
    size_ = 0;
    reserve(rects.size());
    std::copy(rects.begin(), rects.end(), data());
    size_ = rects.size();
}

void Region::assign(const Region& other) {
    size_ = 0;
    reserve(other.size_);
    std::copy(other.data(), other.data() + other.size_, data());
    size_ = other.size_;
}

void Region::take(Region& other) {
    if (other.spilled_) {
        spill_.swap(other.spill_);
        spilled_ = true;
        size_ = other.size_;
    } else {
        assign(other);
    }
    other.size_ = 0;
}

Rect Region::bounds() const {
    Rect b;
    for (const Rect& r : rects()) b = b.unite(r);
    return b;
}

long long Region::area() const {
    long long a = 0;
    for (const Rect& r : rects()) a += r.area();
    return a;
}

bool Region::contains(int x, int y) const {
    for (const Rect& r : rects())
        if (r.contains(x, y)) return true;
    return false;
}

bool Region::intersects(const Rect& q) const {
    for (const Rect& r : rects())
        if (r.intersects(q)) return true;
    return false;
}

void Region::add(const Rect& r) {
    if (r.empty()) return;
    if (size_ == 0) {
        // Nothing to cut it by or join it to.
        push(r);
        return;
    }
    const std::size_t have = size_;
    for (std::size_t h = 0; h < have; ++h)
        if (data()[h].contains(r)) return;
    // The new rectangle's pieces sit behind the old ones; each old rectangle cuts away
    // what it already covers.
    push(r);
    for (std::size_t h = 0; h < have && size_ > have; ++h) {
        Rect old = data()[h];
        if (!old.intersects(r)) continue;
        for (std::size_t i = have; i < size_;)
            if (cutAt(i, old)) ++i;
    }
    // A piece that continues an old rectangle along a whole edge joins it, so that cells
    // or runs drawn one after another stay one rectangle.
    for (std::size_t i = have; i < size_;) {
        Rect p = data()[i];
        bool joined = false;
        for (std::size_t h = 0; h < have && !joined; ++h) {
            Rect& e = data()[h];
            bool column = e.x0 == p.x0 && e.x1 == p.x1 && (e.y1 == p.y0 || e.y0 == p.y1);
            bool row = e.y0 == p.y0 && e.y1 == p.y1 && (e.x1 == p.x0 || e.x0 == p.x1);
            if (column || row) {
                e = e.unite(p);
                joined = true;
            }
        }
        if (joined)
            removeAt(i);
        else
            ++i;
    }
}

void Region::add(const Region& r) {
    if (&r == this) return;
    for (const Rect& q : r.rects()) add(q);
}

void Region::subtract(const Rect& cut) {
    if (cut.empty()) return;
    // Pieces that a cut leaves never meet the cut again, so one pass suffices.
    for (std::size_t i = 0; i < size_;)
        if (cutAt(i, cut)) ++i;
}

void Region::subtract(const Region& r) {
    if (&r == this) {
        clear();
        return;
    }
    for (const Rect& q : r.rects()) subtract(q);
}

void Region::intersect(const Rect& clip) {
    std::size_t n = 0;
    Rect* d = data();
    for (std::size_t i = 0; i < size_; ++i) {
        Rect c = d[i].intersect(clip);
        if (!c.empty()) d[n++] = c;
    }
    size_ = n;
}

void Region::intersect(const Region& other) {
    if (&other == this) return;
    if (other.size_ == 1) {
        // The common case, a window's visible part: one rectangle, clipped in place.
        intersect(other.data()[0]);
        return;
    }
    // The products are written behind the rectangles they come from, then moved down.
    const std::size_t have = size_;
    for (std::size_t i = 0; i < have; ++i)
        for (const Rect& b : other.rects()) {
            Rect c = data()[i].intersect(b);
            if (!c.empty()) push(c);
        }
    Rect* d = data();
    std::copy(d + have, d + size_, d);
    size_ -= have;
}

void Region::translate(int dx, int dy) {
    Rect* d = data();
    for (std::size_t i = 0; i < size_; ++i) d[i] = d[i].translated(dx, dy);
}

}  // namespace vx
