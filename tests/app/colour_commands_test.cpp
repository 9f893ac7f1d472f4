// The command dispatch and the two colour menus.
#include "program_fixture.h"

namespace {

class ColourTest : public ProgramTest {
protected:
    void SetUp() override { start(); }
    bool checked(USHORT id) {
        return (SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                        MPFROMSHORT(MIA_CHECKED))) & MIA_CHECKED) != 0;
    }
    int checkedCount(USHORT first) {
        int n = 0;
        for (USHORT id = first; id < first + 5; ++id) n += checked(id);
        return n;
    }
    bool waitingForPaint() { return !hd->desktop().find(hwndClient)->update.empty(); }
    vx::Cell cell() {
        vx::Rect c = clientRect();
        return hd->cells().at(c.x0 + 1, c.y0);  // the first letter of row 0
    }
    MRESULT command(USHORT id) { return WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE)); }
};

TEST_F(ColourTest, CtrlBAtStartTurnsTheBackgroundBlack) {
    EXPECT_TRUE(checked(IDM_BG_DARKGRAY));
    EXPECT_TRUE(checked(IDM_FG_WHITE));
    hd->character(U'b', vx::ModControl);
    EXPECT_EQ(idBackColor, IDM_BG_BLACK);
    EXPECT_FALSE(checked(IDM_BG_DARKGRAY));
    EXPECT_TRUE(checked(IDM_BG_BLACK));
    EXPECT_TRUE(checked(IDM_FG_WHITE));
    EXPECT_EQ(cell().bg, 0x000000u);
    EXPECT_EQ(cell().fg, 0xFFFFFFu);
}

TEST_F(ColourTest, TheChangeShowsOnlyWithTheNextPaint) {
    EXPECT_EQ(command(IDM_BG_WHITE), 0u);
    EXPECT_TRUE(waitingForPaint());
    EXPECT_EQ(cell().bg, 0x404040u);
    hd->pump();
    EXPECT_EQ(cell().bg, 0xF0F0F0u);
}

TEST_F(ColourTest, ChoosingTheCheckedItemAgainKeepsOneMarkAndRepaints) {
    command(IDM_BG_DARKGRAY);
    EXPECT_TRUE(waitingForPaint());
    EXPECT_TRUE(checked(IDM_BG_DARKGRAY));
    EXPECT_EQ(checkedCount(IDM_BG_WHITE), 1);
}

TEST_F(ColourTest, EachSubmenuKeepsItsOwnMark) {
    struct Case {
        USHORT id;
        vx::Rgb fg, bg;
    } cases[] = {
        {IDM_FG_BLACK, 0x000000, 0x404040}, {IDM_BG_BLACK, 0x000000, 0x000000}, {IDM_FG_LIGHTGRAY, 0xCCCCCC, 0x000000},
        {IDM_FG_GRAY, 0x000000, 0x000000},  {IDM_FG_DARKGRAY, 0x808080, 0x000000}, {IDM_BG_LIGHTGRAY, 0x808080, 0xC0C0C0},
        {IDM_BG_GRAY, 0x808080, 0x808080},  {IDM_FG_WHITE, 0xFFFFFF, 0x808080},
    };
    for (const Case& k : cases) {
        command(k.id);
        hd->pump();
        EXPECT_EQ(cell().fg, k.fg) << k.id;
        EXPECT_EQ(cell().bg, k.bg) << k.id;
        EXPECT_TRUE(checked(k.id)) << k.id;
        EXPECT_EQ(checkedCount(IDM_BG_WHITE), 1);
        EXPECT_EQ(checkedCount(IDM_FG_WHITE), 1);
    }
}

TEST_F(ColourTest, CommandsWithoutHandlersChangeNothing) {
    for (USHORT id : {USHORT(IDM_RESUME), USHORT(0), USHORT(5), USHORT(15), USHORT(25), USHORT(39), USHORT(99)}) {
        EXPECT_EQ(command(id), 0u);
        EXPECT_FALSE(waitingForPaint()) << id;
        EXPECT_EQ(idBackColor, IDM_BG_DARKGRAY);
        EXPECT_EQ(idForeColor, IDM_FG_WHITE);
    }
}

}  // namespace
