/*
 * Does union, difference and intersection on a list of rectangles that must never overlap. Union
 * and difference share one cutting helper: adding clips the newcomer against the list, while
 * subtracting clips the list against the cut. Summing the areas is right only because of that
 * disjointness. Pieces are not merged again, so repeated edits can lengthen the list.
 */
#include "region.h"

namespace vx {

namespace {

// Appends the parts of `r` outside `cut` (at most four) to `out`.
void appendDifference(const Rect& r, const Rect& cut, std::vector<Rect>& out) {
    Rect c = r.intersect(cut);
    if (c.empty()) {
        out.push_back(r);
        return;
    }
    // The strips above and below take the full width and the side pieces only the rows between, so
    // none overlap: (0,0,10,10) less (2,3,5,6) gives (0,0,10,3), (0,6,10,10), (0,3,2,6) and
    // (5,3,10,6).
    if (r.y0 < c.y0) out.push_back({r.x0, r.y0, r.x1, c.y0});
    if (c.y1 < r.y1) out.push_back({r.x0, c.y1, r.x1, r.y1});
    if (r.x0 < c.x0) out.push_back({r.x0, c.y0, c.x0, c.y1});
    if (c.x1 < r.x1) out.push_back({c.x1, c.y0, r.x1, c.y1});
}

}  // namespace

Rect Region::bounds() const {
    Rect b;
    for (const Rect& r : rects_) b = b.unite(r);
    return b;
}

long long Region::area() const {
    long long a = 0;
    for (const Rect& r : rects_) a += r.area();
    return a;
}

bool Region::contains(int x, int y) const {
    for (const Rect& r : rects_)
        if (r.contains(x, y)) return true;
    return false;
}

bool Region::intersects(const Rect& q) const {
    for (const Rect& r : rects_)
        if (r.intersects(q)) return true;
    return false;
}

void Region::add(const Rect& r) {
    if (r.empty()) return;
    // Keep only the pieces of the new rectangle that no existing one covers.
    std::vector<Rect> pieces{r};
    for (const Rect& have : rects_) {
        if (pieces.empty()) return;
        // A rectangle that misses the whole of `r` misses its pieces too.
        if (!have.intersects(r)) continue;
        std::vector<Rect> next;
        next.reserve(pieces.size() + 4);
        for (const Rect& p : pieces) appendDifference(p, have, next);
        pieces.swap(next);
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::add(const Region& r) {
    for (const Rect& q : r.rects_) add(q);
}

void Region::subtract(const Rect& cut) {
    if (cut.empty() || rects_.empty()) return;
    bool touched = false;
    for (const Rect& r : rects_)
        if (r.intersects(cut)) touched = true;
    if (!touched) return;
    std::vector<Rect> out;
    out.reserve(rects_.size() + 4);
    for (const Rect& r : rects_) appendDifference(r, cut, out);
    rects_.swap(out);
}

void Region::subtract(const Region& r) {
    for (const Rect& q : r.rects_) subtract(q);
}

void Region::intersect(const Rect& clip) {
    // Compacts in place: `n` never passes the rectangle being read, so no unread one is
    // overwritten.
    std::size_t n = 0;
    for (const Rect& r : rects_) {
        Rect c = r.intersect(clip);
        if (!c.empty()) rects_[n++] = c;
    }
    rects_.resize(n);
}

// Pairs from two disjoint lists meet in disjoint pieces, so these need no clipping against each
// other.
void Region::intersect(const Region& other) {
    std::vector<Rect> out;
    for (const Rect& a : rects_)
        for (const Rect& b : other.rects_) {
            Rect c = a.intersect(b);
            if (!c.empty()) out.push_back(c);
        }
    rects_.swap(out);
}

void Region::translate(int dx, int dy) {
    for (Rect& r : rects_) r = r.translated(dx, dy);
}

}  // namespace vx
