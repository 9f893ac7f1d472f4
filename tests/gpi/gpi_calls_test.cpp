// The graphics calls on the graphics layer alone: a space found through the attached
// directory, and nothing found without one or for a handle it does not know.
#include <gtest/gtest.h>

#include "raster_surface.h"
#include "space_directory.h"
#include "test_font.h"

namespace vx {
namespace {

constexpr HPS kSpace = 7;

struct OneSpace final : SpaceDirectory {
    OneSpace(Surface& s, const Font& f) : ps(s, f) {}
    PresentationSpace* space(HPS h) override { return h == kSpace ? &ps : nullptr; }
    void textRunDrawn() override { ++runs; }
    PresentationSpace ps;
    int runs = 0;
};

struct GpiCallsTest : ::testing::Test {
    void SetUp() override {
        font = makeTestFont();
        directory = std::make_unique<OneSpace>(surface, *font);
        // A 20x30 window whose bottom left is at (10, 40) on the screen.
        directory->ps.place(Rect{10, 10, 30, 40}, Region(Rect{10, 10, 30, 40}));
        attachSpaceDirectory(directory.get());
    }
    void TearDown() override { attachSpaceDirectory(nullptr); }
    RasterSurface surface{{64, 48}};
    std::unique_ptr<Font> font;
    std::unique_ptr<OneSpace> directory;
};

TEST_F(GpiCallsTest, TextGoesToTheSpaceInItsUpwardCoordinatesAndIsCounted) {
    ASSERT_TRUE(GpiCreateLogColorTable(kSpace, 0, LCOLF_RGB, 0, 0, nullptr));
    ASSERT_TRUE(GpiSetColor(kSpace, 0xFF0000));
    POINTL at{2, 4};
    char text[] = "A";
    ASSERT_TRUE(GpiCharStringAt(kSpace, &at, 1, text));
    EXPECT_EQ(directory->runs, 1);
    // The block (from a pixel past the pen) stands on the baseline, 4 rows above the window's
    // bottom edge at screen row 40.
    EXPECT_EQ(surface.pixel(13, 35), 0xFF0000u);
    EXPECT_EQ(surface.pixel(13, 36), 0u);
    EXPECT_EQ(surface.pixel(13, 26), 0xFF0000u);
    EXPECT_EQ(surface.pixel(13, 25), 0u);
    POINTL now{};
    ASSERT_TRUE(GpiQueryCurrentPosition(kSpace, &now));
    EXPECT_EQ(now.x, 9);  // advanced by the test font's 7
}

TEST_F(GpiCallsTest, UnknownHandlesAndADetachedDirectoryFindNothing) {
    char text[] = "A";
    FONTMETRICS fm{};
    EXPECT_EQ(GpiCharString(kSpace + 1, 1, text), GPI_ERROR);
    EXPECT_FALSE(GpiQueryFontMetrics(kSpace + 1, sizeof fm, &fm));
    ASSERT_TRUE(GpiQueryFontMetrics(kSpace, sizeof fm, &fm));
    EXPECT_EQ(fm.lAveCharWidth, 7);
    attachSpaceDirectory(nullptr);
    EXPECT_FALSE(GpiSetColor(kSpace, 1));
    EXPECT_EQ(GpiCharString(kSpace, 1, text), GPI_ERROR);
    EXPECT_EQ(directory->runs, 0);
}

}  // namespace
}  // namespace vx
