// The menu bar as it shows, how high it is, and the item messages that the program sends.
#include "menu_fixture.h"

namespace menutest {
namespace {

using MenuBarTest = MenuTest;

TEST_F(MenuBarTest, ShowsItemsWithMnemonicsAndTheHelpButtonAtTheRightEnd) {
    std::string bar = hd.text(0, kBarRow, 80);
    int file = column(kBarRow, "File"), background = column(kBarRow, "Background"), exit = column(kBarRow, "Exit");
    int help = column(kBarRow, "F1=Help");
    ASSERT_GE(file, 0);
    EXPECT_LT(file, background);
    EXPECT_LT(background, exit);
    // The help button ends one pad short of the frame's right border, behind its separator bar.
    EXPECT_EQ(help + 7, 78);
    EXPECT_EQ(hd.cells().at(help - 2, kBarRow).ch, U'│');
    EXPECT_EQ(bar.find('~'), std::string::npos);
    EXPECT_TRUE(hd.cells().at(file, kBarRow).underline);           // ~File
    EXPECT_FALSE(hd.cells().at(file + 1, kBarRow).underline);
    EXPECT_TRUE(hd.cells().at(exit + 1, kBarRow).underline);       // E~xit
    for (int x = help; x < help + 7; ++x) EXPECT_FALSE(hd.cells().at(x, kBarRow).underline);
}

TEST_F(MenuBarTest, WrapsToMoreRowsWhenNarrow) {
    // File 6, Background 12, Exit 6, separator 1 and help 9 cells wide.
    EXPECT_EQ(vx::menuBarHeight(d(), menu, 78), 1);
    EXPECT_EQ(vx::menuBarHeight(d(), menu, 20), 2);
    EXPECT_EQ(vx::menuBarHeight(d(), menu, 12), 4);
    // The frame gives the bar what it needs, and the client what is left.
    WinSetWindowPos(frame, 0, 0, 0, 22, 25, SWP_SIZE);
    hd.pump();
    EXPECT_EQ(d().find(menu)->cy, 2);
    EXPECT_EQ(column(kBarRow + 1, "Exit"), 2);
    EXPECT_GT(column(kBarRow + 1, "F1=Help"), column(kBarRow + 1, "Exit"));
}

TEST_F(MenuBarTest, SetItemAttrChangesTheMaskedBitsOfAnItemInASubmenu) {
    auto set = [&](USHORT id, BOOL sub, USHORT mask, USHORT value) {
        return SHORT1FROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(id, sub), MPFROM2SHORT(mask, value)));
    };
    auto query = [&](USHORT id, USHORT mask) {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(mask)));
    };
    EXPECT_EQ(set(23, TRUE, MIA_CHECKED, 0), TRUE);
    EXPECT_EQ(set(24, TRUE, MIA_CHECKED, MIA_CHECKED), TRUE);
    EXPECT_EQ(query(23, MIA_CHECKED), 0);
    EXPECT_EQ(query(24, MIA_CHECKED | MIA_DISABLED), MIA_CHECKED);
    // Bits outside the mask stay as they are.
    EXPECT_EQ(set(12, TRUE, MIA_DISABLED, MIA_DISABLED | MIA_CHECKED), TRUE);
    EXPECT_EQ(query(12, 0xFFFF), MIA_DISABLED);
    EXPECT_EQ(set(12, TRUE, MIA_DISABLED, 0), TRUE);
    EXPECT_EQ(query(12, MIA_DISABLED), 0);
    // Items in submenus are found only when asked; unknown ids not at all.
    EXPECT_EQ(set(24, FALSE, MIA_CHECKED, 0), FALSE);
    EXPECT_EQ(query(24, MIA_CHECKED), MIA_CHECKED);
    EXPECT_EQ(set(99, TRUE, MIA_CHECKED, MIA_CHECKED), FALSE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0)), 4);
}

TEST_F(MenuBarTest, SetItemTextRelaysTheBarAndQueryItemTextReadsItBack) {
    const int exitBefore = column(kBarRow, "Exit");
    static CHAR text[] = "~Colours";
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(2), MPFROMP(text))), TRUE);
    hd.pump();
    EXPECT_EQ(column(kBarRow, "Background"), -1);
    EXPECT_EQ(column(kBarRow, "Exit"), exitBefore - 3);
    char buffer[6];
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(2, sizeof buffer), MPFROMP(buffer))), 5);
    EXPECT_STREQ(buffer, "~Colo");
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(24), 0)), 13);  // "~Black\tCtrl+B"
}

TEST_F(MenuBarTest, CheckMarkFollowsSetItemAttrAlsoWhileThePulldownIsOpen) {
    auto checkedRow = [](const std::string& screen, const char* label) {
        for (int y = 0; y < 25; ++y) {
            std::string row = rowOf(screen, y);
            if (row.find(label) != std::string::npos) return row.find("√") != std::string::npos;
        }
        return false;
    };
    auto move = [&](USHORT from, USHORT to) {
        WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(from, TRUE), MPFROM2SHORT(MIA_CHECKED, 0));
        WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(to, TRUE), MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED));
    };
    auto screens = play({{{alt('b')}}, {{}, [&] { move(23, 24); }}, {{keyDown(Key::Escape), keyDown(Key::Escape)}}});
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_TRUE(checkedRow(screens[0], "Dark Gray"));
    EXPECT_FALSE(checkedRow(screens[0], "Black"));
    EXPECT_TRUE(checkedRow(screens[1], "Black"));
    EXPECT_FALSE(checkedRow(screens[1], "Dark Gray"));
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuBarTest, PulldownShowsEveryTextItemWithItsShortcutRightAligned) {
    auto screens = play({{{alt('f')}}, {{keyDown(Key::Escape), keyDown(Key::Escape)}}});
    const std::string& open = screens[0];
    // Items stored with style 0 show their texts like the others; a separator shows as a rule.
    for (const char* label : {"New", "Open...", "Save", "About..."})
        EXPECT_NE(open.find(label), std::string::npos) << label;
    EXPECT_NE(open.find("├"), std::string::npos);
    EXPECT_EQ(open.find('~'), std::string::npos);
    EXPECT_EQ(open.find('\t'), std::string::npos);
    std::string save = rowOf(open, kBarRow + 4);
    EXPECT_NE(save.find("Save"), std::string::npos);
    EXPECT_NE(save.find("Shift+F3 │"), std::string::npos);
    // Under its bar item, the frame's border to the left.
    EXPECT_EQ(cellsOf(rowOf(open, kBarRow + 1)).substr(1, 4), U"┌───") << open;
}

}  // namespace
}  // namespace menutest
