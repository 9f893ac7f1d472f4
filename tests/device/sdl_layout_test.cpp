#include <gtest/gtest.h>

#include "sdl_layout.h"

namespace vx {
namespace {

TEST(SdlScale, LargestWholeNumberThatFitsWithRoomForDecorations) {
    struct Case {
        Size screen, usable;
        int scale;
    } cases[] = {
        {{640, 480}, {1024, 768}, 1},
        {{640, 480}, {1920, 1053}, 2},   // a full HD display under a panel
        {{640, 480}, {1280, 1000}, 1},   // 2x fits the bare display but not with a frame
        {{640, 480}, {2560, 1400}, 2},
        {{640, 480}, {3840, 2100}, 4},
        {{640, 480}, {800, 400}, 1},     // smaller than the screen: never below 1
        {{640, 480}, {0, 0}, 1},
        {{320, 200}, {1920, 1080}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseScale(c.screen, c.usable), c.scale) << c.usable.w << "x" << c.usable.h;
}

TEST(SdlScale, AScreenLargerThanTheDisplayIsCutToWhatFitsWithItsFrame) {
    struct Case {
        Size screen, usable, fitted;
    } cases[] = {
        {{640, 480}, {1920, 1080}, {640, 480}},
        {{2560, 1440}, {1920, 1080}, {1904, 1032}},
        {{1920, 1080}, {1920, 1080}, {1904, 1032}},   // exactly the display leaves no room for the frame
        {{800, 1200}, {1024, 768}, {800, 720}},       // only the side that is too long
        {{1904, 1032}, {1920, 1080}, {1904, 1032}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitScreen(c.screen, c.usable), c.fitted) << c.screen.w << "x" << c.screen.h;
}

TEST(SdlLayout, CentresTheScreenInALargerWindowAndMapsBothWays) {
    SdlLayout layout({640, 480}, 2);
    EXPECT_EQ(layout.windowSize(), (Size{1280, 960}));
    layout.placeIn({1300, 1000});
    EXPECT_EQ(layout.origin(), (Point{10, 20}));
    EXPECT_EQ(layout.toWindow({1, 2, 3, 5}), (Rect{12, 24, 16, 30}));
    EXPECT_EQ(layout.toScreen({10 + 2 * 7 + 1, 20 + 2 * 9}), (Point{7, 9}));
    // Positions beyond the screen arrive while a button is held: they stay on its edge.
    EXPECT_EQ(layout.toScreen({0, 0}), (Point{0, 0}));
    EXPECT_EQ(layout.toScreen({5000, -40}), (Point{639, 0}));
}

TEST(SdlLayout, AWindowTooSmallCutsTheScreenAtRightAndBottom) {
    SdlLayout layout({640, 480}, 2);
    layout.placeIn({1000, 900});
    EXPECT_EQ(layout.origin(), (Point{0, 0}));
    EXPECT_TRUE(layout.toWindow({600, 400, 640, 480}).empty());
    EXPECT_EQ(layout.toWindow({400, 400, 640, 480}), (Rect{800, 800, 1000, 900}));
}

}  // namespace
}  // namespace vx
