// A settings file saved and loaded through the real window system: the bytes on disk, and
// what loading brings back where the system accepts it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalog.h"
#include "kernel_services.h"
#include "program_fixture.h"
#include "settings.h"

namespace {

namespace fs = std::filesystem;

class SettingsRoundTrip : public ScratchDriveTest {
protected:
    void SetUp() override {
        ScratchDriveTest::SetUp();
        start();
        // The C: drive is the scratch directory, so this is the file that bytes() reads as root /
        // "MINE.VXN".
        std::strcpy(szFileName, "C:\\MINE.VXN");
    }
    // Read in binary mode so that the line ends arrive as they are on disk; a file that cannot be
    // opened gives an empty string.
    std::string bytes() {
        std::ifstream in(root / "MINE.VXN", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingsRoundTrip, SavedFileHoldsEveryValueAsADecimalLine) {
    ASSERT_EQ(SaveValues(), 0);
    std::string expected;
    for (const VALUEENTRY& e : ValueTable) expected += std::to_string(WinQuerySysValue(HWND_DESKTOP, e.sIndex)) + "\r\n";
    EXPECT_EQ(bytes(), expected);
    // The expected text comes from the same queries as the table, so its start is also pinned to
    // literals: "0\r\n" is 3 bytes and "500\r\n" is 5, together 8.
    EXPECT_EQ(expected.substr(0, 8), "0\r\n500\r\n");
}

TEST_F(SettingsRoundTrip, LoadingRestoresSettableValuesButTheDoubleClickWidth) {
    ASSERT_EQ(SaveValues(), 0);
    LONG saved[VALUE_COUNT];
    // Taken before anything is changed, so these are the values that the file holds.
    for (int i = 0; i < VALUE_COUNT; ++i) saved[i] = WinQuerySysValue(HWND_DESKTOP, ValueTable[i].sIndex);
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_DBLCLKTIME, 900));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXDBLCLK, 3));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXSIZEBORDER, 2));
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_ALARM, 0));
    ASSERT_EQ(LoadValues(), 0);
    for (int i = 0; i < VALUE_COUNT; ++i) {
        LONG now = WinQuerySysValue(HWND_DESKTOP, ValueTable[i].sIndex);
        // The double-click width keeps the 3 set above, although the file has a line for it.
        if (ValueTable[i].sIndex == SV_CXDBLCLK)
            EXPECT_EQ(now, 3);
        else
            EXPECT_EQ(now, saved[i]) << ValueTable[i].pszName;
    }
}

TEST_F(SettingsRoundTrip, ValuesTheSystemRefusesLeaveItUsable) {
    // Rows 0 to 7: zero sizing borders and a cursor that never blinks are refused.
    std::ofstream(root / "MINE.VXN", std::ios::binary) << "0\r\n500\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n";
    // The temporary stream closed at the end of its statement, so the file is complete here. It
    // has lines for the first eight rows only, and neither that nor the refused zeros in rows 4, 5
    // and 7 makes the load report an error.
    ASSERT_EQ(LoadValues(), 0);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER), 1);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER), 1);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE), 500);
}

}  // namespace

namespace {

TEST_F(SettingsRoundTrip, ASaveThatWorksSaysNothing) {
    std::strcpy(szFileName, "C:\\MINE.VXN");
    bool asked = false;
    // Runs when the program waits for input in a modal session, so it notices any dialog, not just
    // message boxes.
    hd->presenter().onIdle = [&](vx::HeadlessPresenter&) { asked = true; };
    WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_SAVE), 0);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(recorded::messageBoxes().empty());
    // Shows that the command really wrote the file, so the silence is not that of a save that
    // never ran.
    EXPECT_FALSE(bytes().empty());
}

}  // namespace
