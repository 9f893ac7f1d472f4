// What every look shares.
#include "look.h"

#include <algorithm>

namespace vx {

namespace {

// Bounds 0 to 10 turn a span of 12 to 15 into 9 to 10; lo is settled first because hi must stay
// above it.
void clampSpan(int& lo, int& hi, int min, int max) {
    lo = std::clamp(lo, min, std::max(min, max - 1));
    hi = std::clamp(hi, lo + 1, std::max(lo + 1, max));
}

}  // namespace

Rect keepInside(Rect r, const Rect& inside) {
    if (inside.empty()) return r;
    clampSpan(r.x0, r.x1, inside.x0, inside.x1);
    clampSpan(r.y0, r.y1, inside.y0, inside.y1);
    return r;
}

}  // namespace vx
