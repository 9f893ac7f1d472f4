/*
 * Drives the real file dialog with queued mouse and key events and checks what it leaves behind:
 * the dialog result, fFileChosen, szFileName, the current drive and directory, and the texts and
 * lists on display. Each test gives run() a list of steps, and a step runs once the dialog is
 * waiting for input again, so it sees the effect of the events that the step before it queued.
 * What a step reads goes into locals that are compared after run() returns. Where the dialog has
 * to stay open, no step closes it and the result is kStuck.
 */
#include <algorithm>

#include "dialog_fixture.h"
#include "dos_names.h"

namespace {

// The head keeps its given order and only the names are sorted, so a caller need not know where
// the short names computed by vx::aliasFor fall among the plain ones.
std::vector<std::string> sortedAfter(std::vector<std::string> head, std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    head.insert(head.end(), names.begin(), names.end());
    return head;
}

}  // namespace

TEST_F(FileDialogTest, ListsAndTextsForOpenAndForSave) {
    struct Case {
        BYTE fOpen;
        const char* title;
        const char* button;
    } cases[] = {{1, "Open File", "Open"}, {0, "Save File", "Save"}};
    // Both cases run on the same kernel state, so the end of each round must put back the drive
    // and directory that the steps changed.
    for (const Case& k : cases) {
        fOpenDialog = k.fOpen;
        std::vector<std::string> dirs, files, rootDirs, aDirs, aFiles;
        std::string curdir, title, button;
        USHORT result = run({
            [&](HWND dlg) {
                curdir = text(dlg, IDC_CURDIR);
                title = text(dlg, IDC_TITLE);
                button = text(dlg, DID_OK);
                dirs = items(dlg, IDC_DIRLIST);
                files = items(dlg, IDC_FILELIST);
                // A lone backslash resolves to the root directory, so Enter moves the dialog there
                // and refills the lists instead of closing it.
                typeIntoEntry("\\");
                press(vx::Key::Enter);
            },
            [&](HWND dlg) {
                rootDirs = items(dlg, IDC_DIRLIST);
                typeIntoEntry("a:", false);  // the entry field keeps the focus
                press(vx::Key::Enter);
            },
            [&](HWND dlg) {
                aDirs = items(dlg, IDC_DIRLIST);
                aFiles = items(dlg, IDC_FILELIST);
                // Escape ends the open dialog and the cancel button the save dialog; both ways
                // must give the same FALSE.
                if (k.fOpen)
                    press(vx::Key::Escape);
                else
                    clickButton(dlg, DID_CANCEL);
            },
        });
        EXPECT_EQ(result, FALSE);
        EXPECT_EQ(title, k.title);
        EXPECT_EQ(button, k.button);
        EXPECT_EQ(curdir, "C:\\DATA");
        // Drives first in their order, then directories sorted, hidden ones too, no "."; only
        // settings files on the right, hidden ones too.
        EXPECT_EQ(dirs, sortedAfter({" A:", " C:"}, {"..", vx::aliasFor(".git", 0), vx::aliasFor("Long Folder", 0),
                                                    "MY.DIR", "SUB"}));
        EXPECT_EQ(files, sortedAfter({}, {"REPORT.VXN", "TWO.VXN", vx::aliasFor(".hidden.vxn", 0)}));
        // A root has no parent, so ".." is missing here although C:\DATA lists it.
        EXPECT_EQ(rootDirs, (std::vector<std::string>{" A:", " C:", "DATA"}));
        EXPECT_EQ(aDirs, (std::vector<std::string>{" A:", " C:"}));
        EXPECT_EQ(aFiles, std::vector<std::string>{"A.VXN"});
        // Cancel chooses nothing, and the directory stays where the user went.
        EXPECT_EQ(fFileChosen, 0);
        EXPECT_STREQ(szFileName, "C:\\BEFORE.VXN");
        // Drives count from 1, so 1 is A:, where the last typed entry went.
        EXPECT_EQ(currentDisk(), 1);
        // The drive comes first, because a path without a drive letter is taken on the current
        // drive, and that is still A: here.
        ASSERT_EQ(DosSelectDisk(3), 0);
        ASSERT_EQ(DosChDir("\\DATA", 0), 0);
    }
}

TEST_F(FileDialogTest, TheMouseBrowsesAndPicks) {
    std::vector<std::string> seen;
    // Joins directory and entry text, as in "A:\|" for an empty entry. Each step calls it before
    // its own click, so it records the result of the previous step's click.
    auto note = [&](HWND dlg) { seen.push_back(text(dlg, IDC_CURDIR) + "|" + text(dlg, IDC_FILENAME)); };
    // Eight steps give seven notes, since the first has nothing to record and the last double
    // click closes the dialog. Going back to " C:" lands in C:\DATA and not in the root, because
    // each drive keeps its own current directory.
    USHORT result = run({
        [&](HWND dlg) { clickItem(dlg, IDC_FILELIST, "REPORT.VXN", false); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, " A:", true); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, " C:", true); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, "..", true); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, "DATA", true); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, "SUB", true); },
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_DIRLIST, "..", false); },  // a single click does nothing
        [&](HWND dlg) { note(dlg); clickItem(dlg, IDC_FILELIST, "F.VXN", true); },
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"C:\\DATA|REPORT.VXN", "A:\\|", "C:\\DATA|", "C:\\|", "C:\\DATA|",
                                              "C:\\DATA\\SUB|", "C:\\DATA\\SUB|"}));
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(fFileChosen, 1);
    EXPECT_STREQ(szFileName, "C:\\DATA\\SUB\\F.VXN");
}

TEST_F(FileDialogTest, AClickedFileIsTakenByOk) {
    // The button is clicked in a second step, so the single click has already put the name into
    // the entry field by the time OK reads it.
    USHORT result = run({
        [&](HWND dlg) { clickItem(dlg, IDC_FILELIST, "TWO.VXN", false); },
        [&](HWND dlg) { clickButton(dlg, DID_OK); },
    });
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(fFileChosen, 1);
    EXPECT_STREQ(szFileName, "C:\\DATA\\TWO.VXN");
}

// An entry can be refused and still move the dialog: "sub\abcdefghi.vxn" enters SUB before its
// nine-letter name fails, so the directory is C:\DATA\SUB while the typed text stays and one alarm
// sounds.
TEST_F(FileDialogTest, TypedEntries) {
    struct Case {
        std::string typed;
        const char* chosen;  // null: the dialog stays
        // Compared only when nothing is chosen, like entryAfter; cases that close the dialog leave
        // both empty.
        const char* curdir;
        std::string entryAfter;
        int alarms;
        const char* from = "\\DATA";
    } cases[] = {
        {"new", "C:\\DATA\\NEW.VXN", "", "", 0},
        {"report.vxn", "C:\\DATA\\REPORT.VXN", "", "", 0},
        {"sub\\f.vxn", "C:\\DATA\\SUB\\F.VXN", "", "", 0},
        // A dot in a directory's name counts: no extension.
        {"my.dir\\new", "C:\\DATA\\MY.DIR\\NEW", "", "", 0},
        {"new", "C:\\DATA\\MY.DIR\\NEW", "", "", 0, "\\DATA\\MY.DIR"},
        {"\\x", "C:\\X.VXN", "", "", 0},
        {"sub", nullptr, "C:\\DATA\\SUB", "", 0},
        {"a:", nullptr, "A:\\", "", 0},
        {"", nullptr, "C:\\DATA", "", 0},
        {"none\\f.vxn", nullptr, "C:\\DATA", "none\\f.vxn", 1},
        {"Q:x", nullptr, "C:\\DATA", "Q:x", 1},
        {"sub\\abcdefghi.vxn", nullptr, "C:\\DATA\\SUB", "sub\\abcdefghi.vxn", 1},
        // 3 + 73 characters and ".VXN" would not fit the 79 of a path.
        {"\\" + std::string(73, 'n'), nullptr, "C:\\", "\\" + std::string(73, 'n'), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from);
        // The case "a:" leaves A: current, so each round selects C: again before changing
        // directory.
        ASSERT_EQ(DosSelectDisk(3), 0);
        ASSERT_EQ(DosChDir(k.from, 0), 0);
        std::strcpy(szFileName, "C:\\BEFORE.VXN");
        fFileChosen = 0;
        // The presenter's count runs on through all cases, so only the difference over one round
        // is compared.
        int alarms = hd->presenter().alarms();
        std::string curdir, entry;
        std::vector<std::string> dirs;
        // The second step runs only if Enter left the dialog open. For a chosen file the dialog is
        // gone by then, and the locals stay empty.
        USHORT result = run({
            [&](HWND) {
                typeIntoEntry(k.typed);
                press(vx::Key::Enter);
            },
            [&](HWND dlg) {
                curdir = text(dlg, IDC_CURDIR);
                entry = text(dlg, IDC_FILENAME);
                dirs = items(dlg, IDC_DIRLIST);
            },
        });
        if (k.chosen) {
            EXPECT_EQ(result, TRUE) << k.typed;
            EXPECT_EQ(fFileChosen, 1) << k.typed;
            EXPECT_STREQ(szFileName, k.chosen) << k.typed;
        } else {
            // The dialog was still up after both steps, so the fixture had to end it.
            EXPECT_EQ(result, kStuck) << k.typed;
            EXPECT_EQ(fFileChosen, 0) << k.typed;
            EXPECT_STREQ(szFileName, "C:\\BEFORE.VXN") << k.typed;
            EXPECT_EQ(curdir, k.curdir) << k.typed;
            EXPECT_EQ(entry, k.entryAfter) << k.typed;
            // The lists show where the entry left the dialog.
            EXPECT_EQ(std::count(dirs.begin(), dirs.end(), ".."), std::string(k.curdir).size() > 3 ? 1 : 0) << k.typed;
        }
        EXPECT_EQ(hd->presenter().alarms() - alarms, k.alarms) << k.typed;
    }
}

// Enter in a list with nothing selected does nothing; a file that has turned into a directory
// since the list was filled is entered, not chosen, and like every move leaves the entry empty.
TEST_F(FileDialogTest, OnlyAFileThatResolvesIsChosenFromTheList) {
    std::string curdirAfterEnter, curdirAfterPick, entryAfterPick;
    std::vector<std::string> files;
    USHORT result = run({
        [&](HWND dlg) {
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_FILELIST));
            press(vx::Key::Enter);
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, IDC_DIRLIST));
            press(vx::Key::Enter);
        },
        [&](HWND dlg) {
            curdirAfterEnter = text(dlg, IDC_CURDIR);
            // The list was filled while report.vxn was still a file and goes on showing that name,
            // so the double click lands on an item that now resolves to a directory. The file must
            // go first, because a directory cannot be created under a name in use.
            fs::remove(c() / "DATA" / "report.vxn");
            fs::create_directory(c() / "DATA" / "report.vxn");
            clickItem(dlg, IDC_FILELIST, "REPORT.VXN", true);
        },
        [&](HWND dlg) {
            curdirAfterPick = text(dlg, IDC_CURDIR);
            entryAfterPick = text(dlg, IDC_FILENAME);
            files = items(dlg, IDC_FILELIST);
        },
    });
    EXPECT_EQ(result, kStuck);
    EXPECT_EQ(curdirAfterEnter, "C:\\DATA");
    EXPECT_EQ(curdirAfterPick, "C:\\DATA\\REPORT.VXN");
    EXPECT_EQ(entryAfterPick, "");
    // The new directory is empty, so an empty list shows that the files of C:\DATA were replaced
    // after the move.
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(fFileChosen, 0);
    EXPECT_STREQ(szFileName, "C:\\BEFORE.VXN");
}
