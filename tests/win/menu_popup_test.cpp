// Pop-up menus: the system menu of a frame, and trackPopupMenu itself.
#include "menu_fixture.h"

namespace menutest {
namespace {

using MenuPopupTest = MenuTest;

// The topmost row that holds the text, or -1. The title and menu bar are searched as well, so the
// text must not occur there.
int rowWith(const std::string& screen, const char* text) {
    for (int y = 0; y < 25; ++y)
        if (rowOf(screen, y).find(text) != std::string::npos) return y;
    return -1;
}

TEST_F(MenuPopupTest, TrackPopupMenuDeliversTheChoiceToItsOwner) {
    // MIS_SYSCOMMAND makes a choice arrive as WM_SYSCOMMAND; the items built without it below
    // arrive as WM_COMMAND.
    auto sys = [](USHORT id, const char* text, USHORT attribute = 0) {
        return item(id, text, MIS_TEXT | MIS_SYSCOMMAND, attribute);
    };
    // Restore is disabled, so the menu opens on Move. Up from there wraps past Restore to Cascade
    // (80), which only opens a submenu, and a second Up reaches Other (77).
    const std::vector<MenuItem> items{
        sys(SC_RESTORE, "~Restore", MIA_DISABLED), sys(SC_MOVE, "~Move"), sys(SC_SIZE, "~Size"),
        item(0xFFFF, "", MIS_SEPARATOR), item(77, "~Other"),
        item(80, "~Cascade", MIS_TEXT | MIS_SUBMENU, 0, {item(90, "~Deep"), item(91, "~Far")})};
    struct Case {
        const char* name;
        std::vector<InputEvent> keys;
        USHORT msg, id;
    } cases[] = {
        {"a letter", {letter('s')}, WM_SYSCOMMAND, SC_SIZE},
        {"Enter takes the first enabled item", {keyDown(Key::Enter)}, WM_SYSCOMMAND, SC_MOVE},
        {"Up wraps to the last item that gives a command", {keyDown(Key::Up), keyDown(Key::Up), keyDown(Key::Enter)},
         WM_COMMAND, 77},
        {"a disabled item's letter, then Esc", {letter('r'), keyDown(Key::Escape)}, 0, 0},
        {"an unknown letter leaves the menu open", {letter('z'), keyDown(Key::Escape)}, 0, 0},
        {"letters into a cascade", {letter('c'), letter('f')}, WM_COMMAND, 91},
        {"Right opens a cascade", {keyDown(Key::End), keyDown(Key::Right), keyDown(Key::Enter)}, WM_COMMAND, 90},
        {"Left and Esc close only the cascade",
         {letter('c'), keyDown(Key::Left), letter('c'), keyDown(Key::Escape), keyDown(Key::Up), keyDown(Key::Enter)},
         WM_COMMAND, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received().clear();
        // Queued ahead of the call, because trackPopupMenu runs its own loop and returns only once
        // the menu has closed.
        for (const InputEvent& e : c.keys) hd.presenter().push(e);
        // Keeps a failing case from waiting for ever: when the keys run out with the menu still
        // open, Esc is pushed, at most nine times over all cases. The count makes TearDown report
        // it.
        hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            if (inMenuMode() && ++strayEscapes < 10) p.push(keyDown(Key::Escape));
        };
        vx::trackPopupMenu(d(), client, items, {10, 5});
        hd.presenter().onIdle = nullptr;
        EXPECT_FALSE(inMenuMode());
        // Lets a message that is still queued reach the client before received() is read, in the
        // cases that expect none as well.
        hd.pump();
        if (!c.msg) {
            EXPECT_TRUE(received().empty());
            continue;
        }
        ASSERT_EQ(received().size(), 1u);
        EXPECT_EQ(received()[0].msg, c.msg);
        EXPECT_EQ(received()[0].id, c.id);
        EXPECT_EQ(received()[0].source, CMDSRC_MENU);
    }
}

TEST_F(MenuPopupTest, TheSystemMenuButtonOpensTheSystemMenu) {
    // The button is at the left of the title bar, inside the border.
    auto screens = play({{{press(1, 1), release(1, 1)}}, {{keyDown(Key::Escape)}}});
    // The dump of the first step, taken with the button released and the menu still open.
    for (const char* text : {"Restore", "Move", "Size", "Minimize", "Maximize", "Close", "Alt+F4"})
        EXPECT_NE(screens[0].find(text), std::string::npos) << text;
    // A single Esc is enough, as there is no bar level beneath a pop-up to go back to.
    EXPECT_EQ(screens[1].find("Alt+F4"), std::string::npos);
    // Chosen with the mouse, Close reaches the frame as a system command. (Opened by the
    // keyboard this time: a second click on the button would be a double click.)
    int row = rowWith(screens[0], "Close");
    // Without this a missing entry would give -1 and the click below would land off the screen.
    ASSERT_GT(row, 0);
    // The row found in the first menu is used again, which relies on the keyboard opening the menu
    // in the same place. Column 4 lies inside it.
    play({{{keyDown(Key::Space, vx::ModAlt, U' '), press(4, row), release(4, row)}}});
    ASSERT_EQ(received().size(), 1u);
    // The client sees WM_CLOSE and no WM_SYSCOMMAND, so the frame has dealt with the system
    // command itself.
    EXPECT_EQ(received()[0].msg, WM_CLOSE);
}

TEST_F(MenuPopupTest, ADoubleClickOnTheSystemMenuButtonStillCloses) {
    // The first click opens the menu; the second, a double click, reaches the button under it.
    WinSetSysValue(HWND_DESKTOP, SV_DBLCLKTIME, 5000);
    // With five seconds allowed, the two clicks count as a double click however slowly the test
    // runs.
    play({{{press(1, 1), release(1, 1), press(1, 1), release(1, 1)}}});
    EXPECT_FALSE(inMenuMode());
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].msg, WM_CLOSE);
}

TEST_F(MenuPopupTest, AltSpaceOpensTheSystemMenuForTheKeyboard) {
    // The letter goes to the system menu, where it picks Close; no item in the bar has C as its
    // mnemonic.
    play({{{keyDown(Key::Space, vx::ModAlt, U' '), letter('c')}}});
    EXPECT_FALSE(inMenuMode());
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].msg, WM_CLOSE);
}

}  // namespace
}  // namespace menutest
