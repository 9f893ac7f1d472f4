// Menus with the mouse: press and slide, click and click, click outside.
#include "menu_fixture.h"

namespace menutest {
namespace {

using MenuMouseTest = MenuTest;

// On the cell screen: the bar on row 2; File's pull-down from row 3 (New 4, Open 5, Save 6,
// separator 7, About 8), Background's the same (White 4, Dark Gray 5, Black 6).
TEST_F(MenuMouseTest, PressOnTheBarAndReleaseOnAnItemChoosesIt) {
    const int x = column(kBarRow, "Background");
    // One press held all the way: it opens the pull-down, the moves pass White on row 4 and reach
    // Black on row 6, and the release there chooses id 24.
    play({{{press(x, kBarRow), moveTo(x + 1, 4), moveTo(x + 2, 6), release(x + 2, 6)}}});
    EXPECT_FALSE(inMenuMode());
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].msg, WM_COMMAND);
    EXPECT_EQ(received()[0].id, 24);
    EXPECT_EQ(received()[0].source, CMDSRC_MENU);
}

TEST_F(MenuMouseTest, AClickOpensThePulldownAndAClickOnAnItemChoosesIt) {
    const int x = column(kBarRow, "File");
    // Two steps, so that the first screen shows the pull-down still open after the button was
    // released on the bar. Row 5 is Open, id 11.
    auto screens = play({{{press(x, kBarRow), release(x, kBarRow)}}, {{press(x + 2, 5), release(x + 2, 5)}}});
    EXPECT_NE(screens[0].find("Open..."), std::string::npos);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].id, 11);
}

TEST_F(MenuMouseTest, SlidingAlongTheBarSwitchesThePulldown) {
    const int file = column(kBarRow, "File"), background = column(kBarRow, "Background");
    // The first screen is taken with the button still down, the second after its release on the
    // bar. The two Escs then close the pull-down and leave the bar.
    auto screens = play({{{press(file, kBarRow), moveTo(background, kBarRow)}},
                         {{release(background, kBarRow)}},
                         {{keyDown(Key::Escape), keyDown(Key::Escape)}}});
    // Both screens must show Background's list alone: File's has to be taken down when the pointer
    // moves on, and the release must not close the new one.
    for (const std::string& s : {screens[0], screens[1]}) {
        EXPECT_EQ(s.find("Open..."), std::string::npos);
        EXPECT_NE(s.find("Dark Gray"), std::string::npos);
    }
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuMouseTest, AClickOutsideClosesWithoutAChoice) {
    const int x = column(kBarRow, "File");
    // Row 15 is well below the pull-down, whose last item is on row 8. One click ends menu mode
    // altogether, where Esc would need two presses.
    auto screens = play({{{press(x, kBarRow), release(x, kBarRow)}}, {{press(40, 15), release(40, 15)}}});
    EXPECT_NE(screens[0].find("Open..."), std::string::npos);
    EXPECT_EQ(screens[1].find("Open..."), std::string::npos);
    EXPECT_FALSE(inMenuMode());
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuMouseTest, DisabledItemsAndSeparatorsTakeNoClick) {
    const int x = column(kBarRow, "File");
    // New, the separator and Save are clicked in turn within one step, so the screen that follows
    // shows whether the pull-down outlived all three clicks.
    auto screens = play({{{press(x, kBarRow), release(x, kBarRow), press(x + 2, 4), release(x + 2, 4),
                           press(x + 2, 7), release(x + 2, 7), press(x + 2, 6), release(x + 2, 6)}},
                         {{keyDown(Key::Escape), keyDown(Key::Escape)}}});
    EXPECT_NE(screens[0].find("Open..."), std::string::npos);
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuMouseTest, TheHelpButtonSendsHelpNotACommand) {
    const int x = column(kBarRow, "F1=Help");
    // The help item has no submenu, so the click is a complete choice and the menu needs no Esc to
    // end.
    play({{{press(x, kBarRow), release(x, kBarRow)}}});
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].msg, WM_HELP);
    EXPECT_EQ(received()[0].id, 5);
}

}  // namespace
}  // namespace menutest
