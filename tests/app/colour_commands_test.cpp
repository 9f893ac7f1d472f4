// The command dispatch and the two colour menus.
#include "program_fixture.h"

namespace {

// Menu marks, the two colour variables, the pending update and the drawn cell are read apart, so a
// failure shows which of them fell out of step.
class ColourTest : public ProgramTest {
protected:
    void SetUp() override { start(); }
    bool checked(USHORT id) {
        // TRUE extends the search to submenus, where the colour items sit.
        return (SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                        MPFROMSHORT(MIA_CHECKED))) & MIA_CHECKED) != 0;
    }
    // Relies on the five identifiers of a colour group being consecutive from first.
    int checkedCount(USHORT first) {
        int n = 0;
        for (USHORT id = first; id < first + 5; ++id) n += checked(id);
        return n;
    }
    // An update region that is not empty means a repaint was asked for but not yet done, so this
    // must be read before the next pump.
    bool waitingForPaint() { return !hd->desktop().find(hwndClient)->update.empty(); }
    vx::Cell cell() {
        vx::Rect c = clientRect();
        return hd->cells().at(c.x0 + 1, c.y0);  // the first letter of row 0
    }
    // Sending runs the handler before this returns and gives back its result; the cell changes
    // only once a pump has painted.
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

TEST_F(ColourTest, EachBackgroundAcceleratorChoosesItsColour) {
    struct Case {
        char32_t letter;
        USHORT id;
        // Each key picks a colour other than the current one, so every step is a real change. The
        // second Ctrl+D returns from black to the starting dark gray.
        vx::Rgb bg;
    } cases[] = {
        {U'w', IDM_BG_WHITE, 0xF0F0F0}, {U'l', IDM_BG_LIGHTGRAY, 0xC0C0C0}, {U'g', IDM_BG_GRAY, 0x808080},
        {U'd', IDM_BG_DARKGRAY, 0x404040}, {U'b', IDM_BG_BLACK, 0x000000}, {U'd', IDM_BG_DARKGRAY, 0x404040},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "Ctrl+" << char(k.letter));
        hd->character(k.letter, vx::ModControl);
        EXPECT_EQ(idBackColor, k.id);
        EXPECT_TRUE(checked(k.id));
        // Exactly one mark in the group proves that the previous choice lost its own.
        EXPECT_EQ(checkedCount(IDM_BG_WHITE), 1);
        EXPECT_EQ(cell().bg, k.bg);
        EXPECT_EQ(idForeColor, IDM_FG_WHITE);
    }
}

TEST_F(ColourTest, TheChangeShowsOnlyWithTheNextPaint) {
    EXPECT_EQ(command(IDM_BG_WHITE), 0u);
    EXPECT_TRUE(waitingForPaint());
    EXPECT_EQ(cell().bg, 0x404040u);
    hd->pump();
    EXPECT_EQ(cell().bg, 0xF0F0F0u);
}

// Dark gray is already checked after start, so this command must neither toggle the mark off nor
// skip the repaint.
TEST_F(ColourTest, ChoosingTheCheckedItemAgainKeepsOneMarkAndRepaints) {
    command(IDM_BG_DARKGRAY);
    EXPECT_TRUE(waitingForPaint());
    EXPECT_TRUE(checked(IDM_BG_DARKGRAY));
    EXPECT_EQ(checkedCount(IDM_BG_WHITE), 1);
}

TEST_F(ColourTest, EachSubmenuKeepsItsOwnMark) {
    struct Case {
        USHORT id;
        // The rows build on each other: each expects the other colour as earlier rows left it.
        // IDM_BG_LIGHTGRAY, for one, still expects the foreground 0x808080 set by IDM_FG_DARKGRAY
        // just before it.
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

TEST_F(ColourTest, CommandsWithoutHandlersGoToTheDefaultProcedureUnchanged) {
    // The default procedure's own answer comes back as the command's result.
    const MRESULT answer = MRESULT(0x5A5A);
    // A value other than 0 cannot be confused with the answer of a handled command.
    recorded::defaultCommandResult() = answer;
    const USHORT unhandled[] = {IDM_RESUME, 0, 5, 9, 15, 19, 25, 29, 35, 39, 42, 99, 0xFFFF};
    for (USHORT id : unhandled) {
        SCOPED_TRACE(id);
        recorded::defaultCommands().clear();
        // The filled high word shows that mp1 is passed on whole, not rebuilt from the identifier.
        const MPARAM mp1 = MPFROM2SHORT(id, 0x1234), mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, TRUE);
        EXPECT_EQ(WinSendMsg(hwndClient, WM_COMMAND, mp1, mp2), answer);
        ASSERT_EQ(recorded::defaultCommands().size(), 1u);
        const recorded::DefaultCall& call = recorded::defaultCommands()[0];
        EXPECT_EQ(call.hwnd, hwndClient);
        EXPECT_EQ(call.mp1, mp1);
        EXPECT_EQ(call.mp2, mp2);
        EXPECT_FALSE(waitingForPaint());
        EXPECT_EQ(idBackColor, IDM_BG_DARKGRAY);
        EXPECT_EQ(idForeColor, IDM_FG_WHITE);
    }
    // Handled commands answer 0 themselves.
    recorded::defaultCommands().clear();
    // The default procedure would still answer 0x5A5A here, so 0 can only come from the handler.
    EXPECT_EQ(command(IDM_FG_BLACK), 0u);
    EXPECT_TRUE(recorded::defaultCommands().empty());
}

}  // namespace
