// The notices the program shows: each a message box of the desktop, owned by the client, with
// the program's caption, one OK button and the icon its kind asks for.
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "kernel_services.h"
#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;

// The main window is opened in SetUp without the program's own loop. A test triggers a notice
// directly, and the box it brings up takes its input from the presenter until it is closed.
class NoticeTest : public ScratchDriveTest {
protected:
    void SetUp() override {
        ScratchDriveTest::SetUp();
        start();
    }
    // Keys given at once, as a user types ahead of the menu's own loop.
    void typeAhead(std::initializer_list<vx::Key> keys) {
        // All keys are queued before the first is handed over, so that the menu loop started by
        // F10 finds Left and Enter waiting.
        for (vx::Key k : keys) hd->presenter().push(vxtest::keyEvent(k));
        vx::InputEvent e;
        while (hd->presenter().nextEvent(e, 0)) hd->input(e);
    }
};

TEST_F(NoticeTest, EachNoticeIsABoxOfItsKind) {
    constexpr USHORT kInformation = MB_OK | MB_ICONASTERISK, kFailure = MB_OK | MB_ICONEXCLAMATION;
    // Sends the command as the menu would, FALSE meaning that no pointer was used. WinSendMsg
    // returns only when the client has handled it, and so after the box has closed.
    auto command = [](USHORT id) {
        return [id] { WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE)); };
    };
    struct Case {
        const char* name;
        const char* file;  // szFileName before
        std::function<void()> ask;
        const char* text;
        USHORT style;
    } cases[] = {
        {"New", "", command(IDM_NEW), "Bogus \"New\" Dialog", kInformation},
        {"Save without a name", "", command(IDM_SAVE), "Needs \"A FileName\" Use Save As.", kInformation},
        {"Shift+F3 without a name", "", [this] { hd->key(vx::Key::F3, vx::ModShift); },
         "Needs \"A FileName\" Use Save As.", kInformation},
        {"a save that fails", "C:\\NODIR\\X.VXN", command(IDM_SAVE), "File - C:\\NODIR\\X.VXN not saved", kFailure},
        {"F1", "", [this] { hd->key(vx::Key::F1); }, "Help not yet implemented", kFailure},
        {"the help item", "", [this] { typeAhead({vx::Key::F10, vx::Key::Left, vx::Key::Enter}); },
         "Help not yet implemented", kFailure},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Save picks its notice by this name: empty asks for one, while a path in a folder that
        // does not exist on the fresh drive makes the write fail.
        std::strcpy(szFileName, k.file);
        recorded::clear();
        std::string shown;
        // Starts as true so that the check below fails if the idle callback did not run.
        bool ownerEnabled = true;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            // A filled `shown` marks the box as already recorded and answered, so Enter is sent
            // once.
            if (!shown.empty()) return;
            shown = hd->screenText();
            ownerEnabled = WinIsWindowEnabled(hwndFrame);
            p.push(vxtest::keyEvent(vx::Key::Enter));
        };
        k.ask();
        // The callback refers to locals of this loop pass and must not outlive them.
        hd->presenter().onIdle = nullptr;
        EXPECT_NE(shown.find(k.text), std::string::npos) << shown;
        EXPECT_NE(shown.find("OK"), std::string::npos);
        // The frame is what gets disabled, although the box names the client as its owner.
        EXPECT_FALSE(ownerEnabled);
        ASSERT_EQ(recorded::messageBoxes().size(), 1u);
        const recorded::MessageBoxCall& box = recorded::messageBoxes()[0];
        EXPECT_EQ(box.text, k.text);
        EXPECT_EQ(box.caption, "Vexolan-");
        EXPECT_EQ(box.parent, HWND(HWND_DESKTOP));
        EXPECT_EQ(box.owner, hwndClient);
        EXPECT_EQ(box.id, 0);
        EXPECT_EQ(box.style, k.style);
        EXPECT_TRUE(WinIsWindowEnabled(hwndFrame));
    }
}

}  // namespace
