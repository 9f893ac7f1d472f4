// The conversion between the API's upward y and a surface's downward y.
#include <gtest/gtest.h>

#include "geometry.h"

namespace vx {
namespace {

constexpr Rect kBox{10, 20, 50, 30};  // a window 40 wide and 10 high, on the screen

TEST(YConversion, TheBottomRowIsTheBoxsLastAndRectanglesKeepTheirRows) {
    EXPECT_EQ(apiToSurface(kBox, Point{0, 0}), (Point{10, 29}));
    EXPECT_EQ(apiToSurface(kBox, Point{39, 9}), (Point{49, 20}));
    // API rows [0, 1) and [9, 10): the box's last and first surface rows.
    EXPECT_EQ(apiToSurface(kBox, Rect{0, 0, 40, 1}), (Rect{10, 29, 50, 30}));
    EXPECT_EQ(apiToSurface(kBox, Rect{0, 9, 40, 10}), (Rect{10, 20, 50, 21}));
    EXPECT_EQ(apiToSurface(kBox, Rect{0, 0, 40, 10}), kBox);
}

TEST(YConversion, EachWayUndoesTheOther) {
    for (Point p : {Point{0, 0}, Point{3, 7}, Point{-5, 12}, Point{39, 9}}) {
        EXPECT_EQ(surfaceToApi(kBox, apiToSurface(kBox, p)), p);
        EXPECT_EQ(apiToSurface(kBox, surfaceToApi(kBox, p)), p);
    }
    for (Rect r : {Rect{0, 0, 1, 1}, Rect{2, 3, 8, 9}, Rect{-4, -2, 60, 15}}) {
        EXPECT_EQ(surfaceToApi(kBox, apiToSurface(kBox, r)), r);
        // A point inside a rectangle stays inside it.
        Point inside{r.x0, r.y0};
        EXPECT_TRUE(apiToSurface(kBox, r).contains(apiToSurface(kBox, inside).x, apiToSurface(kBox, inside).y));
    }
}

}  // namespace
}  // namespace vx
