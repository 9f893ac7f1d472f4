// The menu's pixel look: a pale bar, a navy highlight, a framed pull-down with a shadow and a check.
#include "menu_fixture.h"

namespace menutest {
namespace {

class MenuRasterTest : public MenuTest {
protected:
    MenuRasterTest() : MenuTest(vxtest::HeadlessDesktop::Kind::Raster, {640, 480}) {}

    vx::Rgb at(int x, int y) { return hd.raster().pixel(x, y); }
    vx::Rect topWindow() { return d().screenRect(*d().find(d().desktopWindow().children.front())); }
    // Whether any pixel of a rectangle has the colour.
    bool anyOf(const vx::Rect& r, vx::Rgb c) {
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                if (at(x, y) == c) return true;
        return false;
    }
};

constexpr vx::Rgb kNavy = 0x000080, kFace = 0xC0C0C0, kBlack = 0x000000;

TEST_F(MenuRasterTest, HighlightFrameShadowAndCheckMark) {
    const vx::Rect bar = d().screenRect(*d().find(menu));
    vx::Rgb barIdle = at(bar.x0 + 2, bar.y0 + 2), barHighlighted = 0;
    vx::Rect box;
    std::vector<vx::Rgb> probes;
    bool darkGrayChecked = false, whiteChecked = true;
    play({{{keyDown(Key::F10)}},
          {{keyDown(Key::Down)}, [&] { barHighlighted = at(bar.x0 + 2, bar.y0 + 2); }},
          {{keyDown(Key::Right)},
           [&] {
               box = topWindow();
               // Test font rows are 16 high: items 20 high from 3 below the top (frame and inset).
               probes = {at(box.x0, box.y0 + 10), at(box.x0 + 3, box.y0 + 10), at(box.x0 + 3, box.y0 + 30),
                         at(box.x1 - 1, box.y1 - 1), at(box.x1 - 1, box.y0)};
           }},
          {{keyDown(Key::Escape), keyDown(Key::Escape)}, [&] {
               vx::Rect b = topWindow();
               darkGrayChecked = anyOf({b.x0 + 2, b.y0 + 23, b.x0 + 16, b.y0 + 43}, kBlack);
               whiteChecked = anyOf({b.x0 + 2, b.y0 + 3, b.x0 + 16, b.y0 + 23}, 0xFFFFFF);  // highlighted: white ink
           }}});
    EXPECT_EQ(barIdle, kFace);
    EXPECT_EQ(barHighlighted, kNavy);
    ASSERT_EQ(probes.size(), 5u);
    EXPECT_EQ(probes[0], kBlack);     // frame
    EXPECT_EQ(probes[1], kFace);      // New, disabled: not highlighted
    EXPECT_EQ(probes[2], kNavy);      // Open, the first that can be chosen
    EXPECT_EQ(probes[3], 0x404040u);  // shadow
    EXPECT_NE(probes[4], 0x404040u);  // the shadow starts below the top
    EXPECT_TRUE(darkGrayChecked);
    EXPECT_FALSE(whiteChecked);
    EXPECT_FALSE(inMenuMode());
}

}  // namespace
}  // namespace menutest
