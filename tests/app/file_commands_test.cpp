// The File, Exit and help commands, run through the whole program as a user works it.
#include <sys/stat.h>

#include <functional>
#include <sstream>

#include "catalog.h"
#include "kernel_fixture.h"
#include "program_fixture.h"

namespace {

using vx::InputEvent;
using vx::Key;

InputEvent press(Key k, std::uint8_t mods = 0) { return vxtest::keyEvent(k, mods); }
InputEvent alt(char c) { return vxtest::keyEvent(Key::Character, vx::ModAlt, char32_t(c)); }
std::vector<InputEvent> typed(const std::string& text) {
    std::vector<InputEvent> keys;
    // The byte is read as unsigned so that one above 127 widens to a positive character code
    // instead of a sign-extended one.
    for (unsigned char c : text) keys.push_back(vxtest::keyEvent(Key::Character, 0, c));
    return keys;
}
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// File, Open or Save As, then a name typed into the dialog's entry field (two Tabs from the
// Open button) and Enter; or Esc for Cancel.
std::vector<InputEvent> fileDialog(char item, const std::string& name) {
    // Alt+F opens the menu and the item's letter chooses from it. With an empty name the script
    // ends there, the dialog still open, and the turn's answer key has to close it.
    std::vector<InputEvent> keys{alt('f'), vxtest::keyEvent(Key::Character, 0, char32_t(item))};
    if (name.empty()) return keys;
    return keys + std::vector<InputEvent>{press(Key::Tab), press(Key::Tab)} + typed(name) +
           std::vector<InputEvent>{press(Key::Enter)};
}

// Must differ from the desktop's own rate, or an applied file could not be told from an ignored
// one.
constexpr LONG kCursorRateInFile = 300;

// The client's paints, counted on their way to the program's window procedure.
int clientPaints = 0;
// The procedure that WinSubclassWindow replaced. Each run sets it again, because each run has a
// new client window.
PFNWP clientProc = nullptr;
// WM_PAINT is passed on after it is counted, as the client still has to draw and validate its
// window.
MRESULT EXPENTRY countingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PAINT) ++clientPaints;
    return clientProc(hwnd, msg, mp1, mp2);
}

}  // namespace

// Runs the program once per script of turns against a temporary folder mapped as drive C:. SetUp
// writes the settings files, runProgram feeds the keys from the presenter's idle callback and
// gathers an Outcome, and the tests compare that with what they expect. Nothing is checked while
// the program runs, so a failed expectation cannot leave its loop waiting.
class FileCommandTest : public ProgramTest {
protected:
    void SetUp() override {
        ::setenv("PM_DRIVES", ("C=" + drive_.path().string()).c_str(), 1);
        vx::kernel().reset();
        fs::create_directories(drive_.path() / "DATA");
        // Names typed without a path are looked up here: "good" becomes C:\DATA\GOOD.VXN.
        ASSERT_EQ(DosChDir("DATA", 0), 0);
        openDesktop();
        ASSERT_TRUE(hd->opened());
        // GOOD.VXN: today's values but a slower cursor; LOCKED.VXN cannot be written.
        std::string good, locked;
        // One line per table entry, in table order. The values come from a desktop of the same
        // kind and size as runProgram opens, so only the cursor rate differs when the file is
        // loaded.
        for (const VALUEENTRY& e : ValueTable) {
            LONG v = e.sIndex == SV_CURSORRATE ? kCursorRateInFile : WinQuerySysValue(HWND_DESKTOP, e.sIndex);
            good += std::to_string(v) + "\r\n";
        }
        writeHostFile(drive_.path() / "DATA" / "GOOD.VXN", good);
        writeHostFile(drive_.path() / "DATA" / "LOCKED.VXN", good);
        ::chmod((drive_.path() / "DATA" / "LOCKED.VXN").c_str(), 0444);
    }
    // Wide enough for the longest failure message on one line.
    void openDesktop() {
        resetProgramState();
        hd.reset();  // its desktop goes before the next one opens
        // The longest message takes 97 columns: 7 for "File - ", 79 for the path and 11 for " not
        // opened". The mouse position in runProgram is the last cell of this size, so the two
        // change together.
        hd = std::make_unique<vxtest::HeadlessDesktop>(vxtest::HeadlessDesktop::Kind::Cells, vx::Size{120, 30});
    }
    // The desktop goes first, then the drive map. The folder itself outlives both, since drive_ is
    // destroyed with the fixture.
    void TearDown() override {
        ProgramTest::TearDown();
        ::unsetenv("PM_DRIVES");
        vx::kernel().reset();
    }

    // One turn: keys, then what the screen shows once they are taken; a message box showing
    // `message` is closed with `answer`.
    struct Turn {
        std::vector<InputEvent> keys;
        // Empty when no box is expected, and then no answer key is sent. It may also be the title
        // of a dialog, as with "Open File".
        std::string message;
        Key answer = Key::Enter;
    };
    struct Outcome {
        std::vector<std::string> screens;  // after each turn
        std::string title;
        bool saveEnabled = false;
        std::string fileName;
        // Whether the client got a WM_PAINT between the keys of the last turn and the reading of
        // the final state.
        bool repaintedInLastTurn = false;
        LONG cursorRate = 0;
        int exitCode = -1;
    };
    // The program on a desktop of its own, which it closes when it ends.
    Outcome runProgram(const std::vector<Turn>& turns) {
        openDesktop();
        Outcome o;
        std::size_t step = 0;
        clientPaints = 0;
        // Each idle call is one step. Step 2n sends the keys of turn n and step 2n+1 records the
        // screen and answers the box. The step after the last turn reads the final state and
        // quits. With two turns, steps 0 and 2 send keys, 1 and 3 record, and 4 finishes.
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            std::size_t turn = step / 2;
            if (step % 2 == 0 && turn < turns.size()) {
                // The client window exists only once the program has created it, so the first idle
                // call is the earliest place to subclass it.
                if (turn == 0) clientProc = WinSubclassWindow(hwndClient, countingProc);
                // Drops the paints of startup and of earlier turns. With a single turn this
                // happens in the same step as the subclassing.
                if (turn + 1 == turns.size()) clientPaints = 0;
                for (const InputEvent& e : turns[turn].keys) p.push(e);
            } else if (turn < turns.size()) {
                // Recorded before the answer is sent, while the box is still up. What closing it
                // leaves behind shows only in a later turn, which is why some cases end with an
                // empty one.
                o.screens.push_back(hd->screenText());
                if (!turns[turn].message.empty()) p.push(press(turns[turn].answer));
            } else if (step == 2 * turns.size()) {
                o.repaintedInLastTurn = clientPaints > 0;
                char sz[100] = "";
                WinQueryWindowText(WinWindowFromID(hwndFrame, FID_TITLEBAR), sizeof sz, sz);
                o.title = sz;
                // The menu returns the attribute bits selected by the mask, so a set bit means
                // Save is greyed. TRUE makes the search include the submenus.
                o.saveEnabled = !(SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_SAVE, TRUE),
                                                          MPFROMSHORT(MIA_DISABLED))) & MIA_DISABLED);
                o.fileName = szFileName;
                // Read before the exit keys are sent, while the program's desktop is still in use.
                o.cursorRate = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
                p.push(press(Key::F3));  // Exit, and OK in the confirmation
                p.push(press(Key::Enter));
            }
            ++step;
            // A step that queued nothing would give the program no event to wake on, so a mouse
            // move brings it round to the next idle call. After the final step none is sent.
            if (p.scriptEmpty() && step <= 2 * turns.size())
                p.push(vxtest::mouseEvent(InputEvent::Type::MouseMove, {119, 29}));
        };
        o.exitCode = RunVexolan();
        return o;
    }
    static bool shows(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

    TempDir drive_;
};

TEST_F(FileCommandTest, CommandsAndWhatTheyLeave) {
    const std::string longName = "\\" + std::string(72, 'N') + ".VXN";  // a path of 79 characters
    // The expected title, Save state and file name are those after the last turn, just before the
    // program is told to quit.
    struct Case {
        const char* what;
        std::vector<Turn> turns;
        const char* title;
        // A failed Open clears the name but does not grey Save again, so Save can be chosen and
        // asks for a name. A failed Save As keeps the new name and enables Save.
        bool saveEnabled;
        std::string fileName;
        int repaint;  // in the last turn: 0 or 1; -1 where a message box covered the table
    } cases[] = {
        // The dialogs restore what they covered: the table is not painted again.
        {"cancelled Open", {{fileDialog('o', ""), "Open File", Key::Escape}, {{}, ""}}, "Vexolan-[untitled]", false, "", 0},
        {"Open", {{fileDialog('o', "good"), ""}}, "Vexolan-GOOD.VXN", true, "C:\\DATA\\GOOD.VXN", 1},
        {"Open, then an Open that fails, then Save",
         {{fileDialog('o', "good.vxn"), ""},
          {fileDialog('o', "missing"), "File - C:\\DATA\\MISSING.VXN not opened"},
          {{press(Key::F3, vx::ModShift)}, "Needs \"A FileName\" Use Save As."}},
         "Vexolan-[untitled]", true, "", -1},
        {"Save As to a file that cannot be written",
         {{fileDialog('a', "locked"), "File - C:\\DATA\\LOCKED.VXN not saved"}}, "Vexolan-LOCKED.VXN", true,
         "C:\\DATA\\LOCKED.VXN", -1},
        {"Save As, then Save", {{fileDialog('a', "new"), ""}, {{press(Key::F3, vx::ModShift)}, ""}}, "Vexolan-NEW.VXN",
         true, "C:\\DATA\\NEW.VXN", 0},
        {"Save without a name", {{{press(Key::F3, vx::ModShift)}, "Needs \"A FileName\" Use Save As."}},
         "Vexolan-[untitled]", false, "", -1},
        {"a name of 79 characters", {{fileDialog('o', longName), "File - C:" + longName + " not opened"}},
         "Vexolan-[untitled]", false, "", -1},
        {"Exit, then Cancel", {{{press(Key::F3)}, "Really want to end program?", Key::Escape}, {{}, ""}},
         "Vexolan-[untitled]", false, "", 0},
        {"F1", {{{press(Key::F1)}, "Help not yet implemented"}}, "Vexolan-[untitled]", false, "", -1},
        {"the help item", {{{press(Key::F10), press(Key::Left), press(Key::Enter)}, "Help not yet implemented"}},
         "Vexolan-[untitled]", false, "", -1},
        {"About, OK",
         {{{alt('f'), vxtest::keyEvent(Key::Character, 0, U'b')}, "Shows and sets system values"}, {{}, ""}},
         "Vexolan-[untitled]", false, "", 0},
        {"About, Esc",
         {{{alt('f'), vxtest::keyEvent(Key::Character, 0, U'b')}, "Shows and sets system values", Key::Escape},
          {{}, ""}},
         "Vexolan-[untitled]", false, "", 0},
    };
    for (const Case& k : cases) {
        // Gives each case the same current directory, whatever the previous run left.
        ASSERT_EQ(DosChDir("\\DATA", 0), 0);
        Outcome o = runProgram(k.turns);
        EXPECT_EQ(o.exitCode, 0) << k.what;
        // Fatal, because the loop below indexes the screens by turn.
        ASSERT_EQ(o.screens.size(), k.turns.size()) << k.what;
        for (std::size_t i = 0; i < k.turns.size(); ++i) {
            const std::string& message = k.turns[i].message;
            if (!message.empty()) {
                EXPECT_TRUE(shows(o.screens[i], message)) << k.what << "\n" << o.screens[i];
            }
            // Only the expected box may be on the screen. For a message ending in "not saved" that
            // fragment is skipped and the other seven must be absent; an empty message has all
            // eight checked.
            for (const char* box :
                 {"not opened", "not saved", "Needs", "Help not", "Really", "Open File", "Save File", "Shows and sets"}) {
                if (message.find(box) == std::string::npos) {
                    EXPECT_FALSE(shows(o.screens[i], box)) << k.what << ": " << box << "\n" << o.screens[i];
                }
            }
            // The table's row stays visible beside every box, so a blank or wrongly restored
            // screen fails here.
            EXPECT_TRUE(shows(o.screens[i], "SV_SWAPBUTTON")) << k.what;
        }
        EXPECT_EQ(o.title, k.title) << k.what;
        EXPECT_EQ(o.saveEnabled, k.saveEnabled) << k.what;
        EXPECT_EQ(o.fileName, k.fileName) << k.what;
        if (k.repaint >= 0) {
            EXPECT_EQ(o.repaintedInLastTurn, k.repaint == 1) << k.what;
        }
    }
}

// The opened file's values are in force and the table shows them; Save As writes them back.
TEST_F(FileCommandTest, OpenAppliesTheFileAndSaveAsWritesTheValues) {
    std::string cursorRow;
    // Two turns in one run: the values loaded by the first are the ones the second writes.
    Outcome o = runProgram({{fileDialog('o', "good"), ""}, {fileDialog('a', "copy"), ""}});
    EXPECT_EQ(o.fileName, "C:\\DATA\\COPY.VXN");
    EXPECT_EQ(o.cursorRate, kCursorRateInFile);
    std::istringstream lines(o.screens[0]);
    for (std::string line; std::getline(lines, line);)
        if (line.find("SV_CURSORRATE") != std::string::npos) cursorRow = line;
    // The spaces keep 300 from matching inside a longer number such as 1300 or 3000.
    EXPECT_NE(cursorRow.find(" 300 "), std::string::npos) << cursorRow;
    // Compares whole files, so the order of the values and the line ends must match as well.
    EXPECT_EQ(readHostFile(drive_.path() / "DATA" / "COPY.VXN"), readHostFile(drive_.path() / "DATA" / "GOOD.VXN"));
}
