// Menus from the keyboard: F10 or Alt enters the bar, arrows move, letters and Enter choose, Esc backs out.
#include "menu_fixture.h"

namespace menutest {
namespace {

using MenuKeyboardTest = MenuTest;

InputEvent key(Key k) { return keyDown(k); }

// One key sequence and the single message it must produce. The keys have to bring the menu to an
// end by themselves, because play() counts each Esc that it must add and TearDown fails on that
// count.
struct KeyPath {
    const char* name;
    std::vector<InputEvent> keys;
    USHORT msg;  // 0: nothing arrives
    // SHORT1 of mp1 as the client recorded it: the id of the chosen item, not of the bar item
    // above it.
    USHORT id;
};

TEST_F(MenuKeyboardTest, KeyPathsDeliverTheRightChoice) {
    const InputEvent f10 = key(Key::F10), esc = key(Key::Escape), enter = key(Key::Enter);
    // In File's pull-down New (10), Save (12) and the separator are disabled, so only Open (11)
    // and About (14) can be highlighted. F10 and Down open it on 11; a second Down passes 12 and
    // the separator to 14, while Up from 11 passes 10 and wraps to 14 too. Background has no
    // disabled item, so it opens on 20.
    const KeyPath paths[] = {
        {"F10 Right Down Enter", {f10, key(Key::Right), key(Key::Down), enter}, WM_COMMAND, 20},
        {"Right with a pull-down open opens the neighbour's", {f10, key(Key::Down), key(Key::Right), enter}, WM_COMMAND, 20},
        {"Left with a pull-down open opens the neighbour's", {alt('b'), key(Key::Left), enter}, WM_COMMAND, 11},
        {"Left from the first item wraps to the help button", {f10, key(Key::Left), enter}, WM_HELP, 5},
        {"Left from the first pull-down goes to the help button", {alt('f'), key(Key::Left), enter}, WM_HELP, 5},
        {"Down skips disabled items and the separator", {f10, key(Key::Down), key(Key::Down), enter}, WM_COMMAND, 14},
        {"Up wraps past a disabled first item", {f10, key(Key::Down), key(Key::Up), enter}, WM_COMMAND, 14},
        {"End then Home", {f10, key(Key::Down), key(Key::End), key(Key::Home), enter}, WM_COMMAND, 11},
        {"Alt+letter then a letter", {alt('b'), letter('b')}, WM_COMMAND, 24},
        {"mnemonics ignore case", {alt('X'), letter('R')}, WM_COMMAND, 41},
        {"Alt+letter then Enter takes the first item", {alt('x'), enter}, WM_COMMAND, 40},
        {"a letter in the bar opens that pull-down", {f10, letter('x'), letter('x')}, WM_COMMAND, 40},
        {"Alt+letter in a pull-down names a bar item", {alt('f'), alt('b'), enter}, WM_COMMAND, 20},
        {"Right from the last pull-down highlights the help button", {alt('x'), key(Key::Right), esc}, 0, 0},
        {"a disabled item's letter chooses nothing", {alt('f'), letter('n'), letter('s'), esc, esc}, 0, 0},
        {"Esc twice leaves without a choice", {alt('f'), esc, esc}, 0, 0},
        {"F10 again leaves", {f10, key(Key::Down), f10}, 0, 0},
        {"the Alt key alone enters and leaves", {keyDown(Key::Alt, vx::ModAlt), key(Key::Right), keyDown(Key::Alt, vx::ModAlt)}, 0, 0},
    };
    // The paths share one frame and one menu bar, so each starts from what the last one left. That
    // is why received() is emptied and the focus checked every time round.
    for (const KeyPath& path : paths) {
        SCOPED_TRACE(path.name);
        received().clear();
        // One step holds the whole path, so all the keys are queued before the menu's loop reads
        // the first.
        play({{path.keys}});
        EXPECT_FALSE(inMenuMode());
        // Stricter than the check above, which is content with the focus on any descendant of the
        // frame.
        EXPECT_EQ(d().focus(), client);
        if (path.msg == 0) {
            EXPECT_TRUE(received().empty());
            continue;
        }
        // An assertion rather than an expectation, because the lines below index the first
        // element. It ends the test, so later paths do not run after a failure here.
        ASSERT_EQ(received().size(), 1u);
        EXPECT_EQ(received()[0].msg, path.msg);
        EXPECT_EQ(received()[0].id, path.id);
        EXPECT_EQ(received()[0].source, CMDSRC_MENU);
    }
}

TEST_F(MenuKeyboardTest, EscBacksOutInTwoSteps) {
    const int file = column(kBarRow, "File");
    std::vector<bool> fileHighlighted;
    // Copies nothing but a verdict: the first cell of File counts as highlighted when its
    // background is the dialog text colour.
    auto look = [&] { fileHighlighted.push_back(hd.cells().at(file, kBarRow).bg == d().look().dialogTextColour()); };
    // A step's function runs before that step's keys, so each look sees what the previous step
    // left: the first sees the bar after F10, the second the open pull-down, the third the bar
    // after one Esc.
    auto screens = play({{{key(Key::F10)}}, {{key(Key::Down)}, look}, {{key(Key::Escape)}, look},
                         {{key(Key::Escape)}, look}});
    // The state after the last Esc has no following step to look at it, so it is taken here as the
    // fourth value.
    look();
    // Also proves that no extra Esc was needed, since each one would bring another idle call and
    // so a fifth screen.
    ASSERT_EQ(screens.size(), 4u);
    // The bar with File highlighted; its pull-down; the bar again; then nothing.
    EXPECT_EQ(fileHighlighted, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(screens[0].find("Open..."), std::string::npos);
    EXPECT_NE(screens[1].find("Open..."), std::string::npos);
    EXPECT_EQ(screens[2], screens[0]);
    EXPECT_FALSE(inMenuMode());
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuKeyboardTest, TheBarShowsTheHighlightInReverseColours) {
    const int file = column(kBarRow, "File"), background = column(kBarRow, "Background");
    vx::Cell onFile, onBackground;
    // The cells are copied while the bar is still highlighted, just before Esc is pushed; after
    // play() the highlight is gone.
    play({{{key(Key::F10)}}, {{key(Key::Escape)}, [&] {
              onFile = hd.cells().at(file, kBarRow);
              onBackground = hd.cells().at(background, kBarRow);
          }}});
    EXPECT_EQ(onFile.bg, d().look().dialogTextColour());
    EXPECT_EQ(onFile.fg, d().look().dialogColour());
    EXPECT_TRUE(onFile.underline);
    EXPECT_EQ(onBackground.bg, d().look().dialogColour());
}

TEST_F(MenuKeyboardTest, ShortcutsTypedInMenuModeCloseItAndStillWork) {
    // Alt held for Alt+F4 enters the bar first; F4 then closes the menu and reaches the frame.
    play({{{keyDown(Key::Alt, vx::ModAlt), keyDown(Key::F4, vx::ModAlt)}}});
    EXPECT_FALSE(inMenuMode());
    // Exactly one message: opening and closing the bar on the way sent the client nothing of its
    // own.
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].msg, WM_CLOSE);
}

TEST_F(MenuKeyboardTest, AShutdownRequestClosesTheMenuAndIsLeftForTheProgram) {
    InputEvent close;
    close.type = InputEvent::Type::CloseRequest;
    // Queued before the menu opens, because menuBarKey returns only when menu mode is over and
    // nothing here would feed its loop later.
    hd.presenter().push(close);
    // True means that the letter was taken, not that an item was chosen; here the menu ends
    // without a choice.
    EXPECT_TRUE(vx::menuBarKey(d(), menu, 'f'));
    EXPECT_FALSE(inMenuMode());
    EXPECT_FALSE(hd.pump());  // the quit is still there for the program's own loop
    EXPECT_TRUE(received().empty());
}

TEST_F(MenuKeyboardTest, AnAltLetterWithoutAMenuItemIsLeftForOthers) {
    EXPECT_FALSE(vx::menuBarKey(d(), menu, 'q'));
    EXPECT_FALSE(inMenuMode());
    // A disabled bar item is not entered by its letter either.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(2, FALSE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    // The FALSE above is enough to find item 2, as it sits in the bar itself. The change does not
    // outlast this test, since SetUp builds a new bar for each.
    EXPECT_FALSE(vx::menuBarKey(d(), menu, 'b'));
}

}  // namespace
}  // namespace menutest
