// Regions checked against a bitmap of the same operations: every rectangle disjoint from the
// others, every pixel in exactly when the bitmap says so.
#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <utility>

#include "region.h"

namespace {

using vx::Rect;
using vx::Region;

constexpr int kSide = 24;
using Bitmap = std::bitset<kSide * kSide>;

// Clipping first keeps each index y * kSide + x inside the bitmap's 576 bits, and an empty
// rectangle sets none.
Bitmap bitmapOf(const Rect& r) {
    Bitmap b;
    Rect c = r.intersect({0, 0, kSide, kSide});
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) b.set(std::size_t(y * kSide + x));
    return b;
}

// The ASSERT macros return only from this function, so a caller that loops has to look for a fatal
// failure itself.
void expectSame(const Region& r, const Bitmap& want) {
    auto rects = r.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        ASSERT_FALSE(rects[i].empty());
        for (std::size_t j = i + 1; j < rects.size(); ++j) ASSERT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
    }
    // As the rectangles are disjoint, their summed area must equal the number of set bits.
    EXPECT_EQ(r.area(), (long long)want.count());
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) ASSERT_EQ(r.contains(x, y), want.test(std::size_t(y * kSide + x))) << x << "," << y;
}

TEST(Region, RandomOperationsAgreeWithABitmap) {
    // The fixed seed gives the same sequence of operations on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    auto randomRect = [&] {
        // Corners may lie just outside the grid and lengths may be 0, so after clipping some
        // rectangles are empty. One starting at column 24, for example, has nothing left.
        std::uniform_int_distribution<int> at(-2, kSide), len(0, 12);
        int x = at(rng), y = at(rng);
        return Rect{x, y, x + len(rng), y + len(rng)}.intersect({0, 0, kSide, kSide});
    };
    for (int round = 0; round < 200; ++round) {
        Region r;
        Bitmap want;
        for (int step = 0; step < 12; ++step) {
            Rect q = randomRect();
            // Of the seven outcomes, two add, one subtracts, one intersects and the remaining
            // three work with a second region.
            switch (rng() % 7) {
                case 0:
                case 1: r.add(q); want |= bitmapOf(q); break;
                case 2: r.subtract(q); want &= ~bitmapOf(q); break;
                case 3: r.intersect(q); want &= bitmapOf(q); break;
                default: {
                    // With another region: a union of two rectangles, which may overlap.
                    Rect q2 = randomRect();
                    Region other(q);
                    other.add(q2);
                    Bitmap both = bitmapOf(q) | bitmapOf(q2);
                    switch (rng() % 3) {
                        case 0: r.intersect(other); want &= both; break;
                        case 1: r.add(other); want |= both; break;
                        default: r.subtract(other); want &= ~both; break;
                    }
                }
            }
            expectSame(r, want);
            // Stops at the first mismatch, since later steps would build on a region already known
            // to differ.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(Region, ManyRectanglesCopiesAndMovesKeepTheirContents) {
    // A comb of more rectangles than a region holds inline.
    Region comb;
    Bitmap want;
    // Twelve columns one pixel wide stand at x = 0, 2, ... 22. The gaps between them keep
    // neighbours from being joined into one rectangle.
    for (int x = 0; x < kSide; x += 2) {
        comb.add(Rect{x, 0, x + 1, kSide});
        want |= bitmapOf({x, 0, x + 1, kSide});
    }
    ASSERT_EQ(comb.rects().size(), std::size_t(kSide / 2));
    expectSame(comb, want);

    Region copy = comb;
    expectSame(copy, want);
    // The target already holds a rectangle, so the assignment must replace its contents rather
    // than add to them.
    Region small(Rect{0, 0, 2, 2});
    small = comb;
    expectSame(small, want);
    Region moved = std::move(copy);
    expectSame(moved, want);

    // Self-operations leave a region whole, or empty for a subtraction.
    moved.add(moved);
    moved.intersect(moved);
    expectSame(moved, want);
    moved.subtract(moved);
    EXPECT_TRUE(moved.empty());

    // A cleared region can grow again.
    comb.clear();
    comb.add(Rect{1, 1, 3, 3});
    expectSame(comb, bitmapOf({1, 1, 3, 3}));
    comb.translate(2, -1);
    expectSame(comb, bitmapOf({3, 0, 5, 2}));
}

}  // namespace
