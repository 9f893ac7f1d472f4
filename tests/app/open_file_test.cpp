// Opening a settings file as Open does after its dialog, and a file named on the command line.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "catalog.h"
#include "kernel_services.h"
#include "open_file.h"
#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;

// 48 lines as SaveValues writes them for a cells desktop, with a few values changed.
std::string settingsText(LONG dblClkTime, LONG cxDblClk, LONG cxVScroll) {
    std::string text;
    for (const VALUEENTRY& e : ValueTable) {
        // Reads the open desktop, so a test must have one before it calls this.
        LONG v = WinQuerySysValue(HWND_DESKTOP, e.sIndex);
        if (e.sIndex == SV_DBLCLKTIME) v = dblClkTime;
        if (e.sIndex == SV_CXDBLCLK) v = cxDblClk;
        if (e.sIndex == SV_CXVSCROLL) v = cxVScroll;
        text += std::to_string(v) + "\r\n";
    }
    return text;
}

class OpenFileTest : public ScratchDriveTest {
protected:
    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
        // statement, so the file is complete before the program reads it.
        std::ofstream(root / name, std::ios::binary) << text;
    }
    bool saveEnabled() {
        // Asks for the disabled bit alone, looking through the submenus too; zero means Save can
        // be chosen.
        return (SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_SAVE, TRUE),
                                        MPFROMSHORT(MIA_DISABLED))) & MIA_DISABLED) == 0;
    }
};

TEST_F(OpenFileTest, AFileThatOpensIsAppliedShownAndCanBeSaved) {
    start();
    write("GOOD.VXN", settingsText(900, 3, 2));
    // Stands in for the dialog, which leaves the chosen path here for OpenChosenFile.
    std::strcpy(szFileName, "C:\\GOOD.VXN");
    ASSERT_FALSE(saveEnabled());
    OpenChosenFile(hwndClient);
    EXPECT_TRUE(recorded::messageBoxes().empty());
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME), 900);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 2);
    // The file asks for 3 and the value stays 1, while the other two changed values take effect.
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXDBLCLK), 1) << "the double-click width is never applied";
    EXPECT_STREQ(szFileName, "C:\\GOOD.VXN");
    EXPECT_TRUE(saveEnabled());
    // Lets the pending paints reach the screen before its text is read.
    hd->pump();
    EXPECT_NE(hd->screenText().find("Vexolan-GOOD.VXN"), std::string::npos) << hd->screenText();
    EXPECT_NE(hd->screenText().find("900"), std::string::npos);
}

TEST_F(OpenFileTest, AFileThatCannotBeOpenedIsToldAndLeavesTheWindowUntitled) {
    start();
    std::strcpy(szFileName, "C:\\MISSING.VXN");
    std::string shown;
    // OpenChosenFile does not return while its box is up, so the key that closes it has to come
    // from the idle callback.
    hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        if (!shown.empty()) return;
        shown = hd->screenText();
        p.push(vxtest::keyEvent(vx::Key::Enter));
    };
    OpenChosenFile(hwndClient);
    hd->presenter().onIdle = nullptr;
    ASSERT_EQ(recorded::messageBoxes().size(), 1u);
    EXPECT_EQ(recorded::messageBoxes()[0].text, "File - C:\\MISSING.VXN not opened");
    EXPECT_EQ(recorded::messageBoxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(recorded::messageBoxes()[0].owner, hwndClient);
    EXPECT_NE(shown.find("File - C:\\MISSING.VXN not opened"), std::string::npos) << shown;
    EXPECT_STREQ(szFileName, "");
    // Save was greyed from the start and a failed open leaves it so.
    EXPECT_FALSE(saveEnabled());
    hd->pump();
    EXPECT_NE(hd->screenText().find("Vexolan-[untitled]"), std::string::npos);
}

// main with a host path: the file is open when the window first shows, through drive C:.
TEST_F(OpenFileTest, AFileNamedAtStartIsOpenWhenTheWindowFirstShows) {
    // start() is not used here because VexolanMain creates the window itself. The desktop is still
    // opened first, as settingsText reads its values.
    resetProgramState();
    hd = std::make_unique<vxtest::HeadlessDesktop>();
    ASSERT_TRUE(hd->opened());
    write("start.vxn", settingsText(1200, 1, 1));
    std::string host = (root / "start.vxn").string();
    std::string first;
    hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        // Only the first idle call counts: it records the screen as the window first appears, then
        // sends F3 and Enter to quit and confirm. Without these keys VexolanMain would not return.
        if (!first.empty()) return;
        first = hd->screenText();
        p.push(vxtest::keyEvent(vx::Key::F3));
        p.push(vxtest::keyEvent(vx::Key::Enter));
    };
    char program[] = "vexolan";
    // argv needs writable, null-terminated text, so the path is copied and its terminator added by
    // hand.
    std::vector<char> path(host.begin(), host.end());
    path.push_back(0);
    char* argv[] = {program, path.data(), nullptr};
    EXPECT_EQ(VexolanMain(2, argv), 0);
    EXPECT_NE(first.find("Vexolan-START.VXN"), std::string::npos) << first;
    EXPECT_NE(first.find("1200"), std::string::npos);
    // The host path lies in the folder mapped as C:, so start.vxn at its root becomes
    // C:\START.VXN, in capitals. The name is still set after the program has ended.
    EXPECT_STREQ(szFileName, "C:\\START.VXN");
}

}  // namespace
