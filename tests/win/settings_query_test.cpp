// Questions answered before the window system starts: a value's settable range on a kind of
// device, and whether the PM_ settings can be used.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "headless_desktop.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

// The range given without a desktop is the one a desktop of that kind enforces: its ends are
// accepted, one beyond them refused, and a value without a range is refused even unchanged.
TEST(SysValueRange, IsWhatADesktopOfThatKindAccepts) {
    // Each kind gets a desktop of its own, destroyed at the end of its pass, so the calls after
    // the loop run with none open.
    for (auto [kind, device] : {std::pair{Kind::Cells, USHORT(VXDEV_CELLS)}, std::pair{Kind::Raster, USHORT(VXDEV_PIXELS)}}) {
        vxtest::HeadlessDesktop hd(kind, kind == Kind::Cells ? vx::Size{80, 25} : vx::Size{640, 480});
        ASSERT_TRUE(hd.opened());
        // Ids that stand for no value, such as 19, are walked too and have to land in the branch
        // without a range.
        for (SHORT id = 0; id < SV_CSYSVALUES; ++id) {
            LONG lo = 0, hi = 0;
            LONG now = WinQuerySysValue(HWND_DESKTOP, id);
            if (!VxQuerySysValueRange(device, id, &lo, &hi)) {
                // Writing back the value just read means a refusal can only be due to the id, not
                // to the number.
                EXPECT_FALSE(WinSetSysValue(HWND_DESKTOP, id, now)) << "read-only " << id;
                continue;
            }
            EXPECT_LE(lo, now) << id;
            EXPECT_GE(hi, now) << id;
            // The ends are stepped over in LONG arithmetic, so a range has to stop short of that
            // type's limits.
            EXPECT_FALSE(WinSetSysValue(HWND_DESKTOP, id, lo - 1)) << id;
            EXPECT_FALSE(WinSetSysValue(HWND_DESKTOP, id, hi + 1)) << id;
            EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, id, hi)) << id;
            EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, id, lo)) << id;
            // Putting the starting value back comes last, so the next id is checked on a desktop
            // with its original settings.
            EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, id, now)) << id;
        }
    }
    LONG lo = 0, hi = 0;
    EXPECT_TRUE(VxQuerySysValueRange(VXDEV_CELLS, SV_CXVSCROLL, &lo, &hi));
    EXPECT_EQ(hi, 3);
    EXPECT_TRUE(VxQuerySysValueRange(VXDEV_PIXELS, SV_CXVSCROLL, &lo, &hi));
    EXPECT_EQ(lo, 8);
    // Three ways to have no range: a value that can only be read, an unknown device, and an id
    // without a value.
    EXPECT_FALSE(VxQuerySysValueRange(VXDEV_PIXELS, SV_CXSCREEN, &lo, &hi));
    EXPECT_FALSE(VxQuerySysValueRange(7, SV_CXVSCROLL, &lo, &hi));
    EXPECT_FALSE(VxQuerySysValueRange(VXDEV_CELLS, 19, &lo, &hi));
}

// The environment belongs to the whole process, so a variable left set would reach later tests.
// The short-buffer check leaves PM_DISPLAY set and relies on this cleanup, as does a test that
// stops early.
class SettingsCheck : public testing::Test {
protected:
    void TearDown() override {
        for (const char* name : {"PM_DISPLAY", "PM_SCREEN", "PM_FONT", "PM_DRIVES"}) ::unsetenv(name);
    }
};

TEST_F(SettingsCheck, NamesTheBadValueAndWhatIsAllowed) {
    // Sizes are tried on both sides of each limit: 320x240 and 8192x8192 pass, while 319, 239 and
    // 8193 fail. The trailing blank shows that the whole value must match. The good PM_FONT case
    // needs that font file on the machine running the test.
    struct Case {
        const char* name;
        const char* value;
        const char* allowed;  // null: the value is good
    } cases[] = {
        {"PM_DISPLAY", "sdl", nullptr},
        {"PM_DISPLAY", "", nullptr},
        {"PM_DISPLAY", "headless-cells", nullptr},
        {"PM_DISPLAY", "x11", "sdl, tty, headless"},
        {"PM_SCREEN", "640x480", nullptr},
        {"PM_SCREEN", "320x240", nullptr},
        {"PM_SCREEN", "8192x8192", nullptr},
        {"PM_SCREEN", "319x480", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "640x239", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "8193x480", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "640*480", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "640x480 ", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "-640x480", "WIDTHxHEIGHT"},
        {"PM_SCREEN", "99999999999x480", "WIDTHxHEIGHT"},
        {"PM_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr},
        {"PM_FONT", "/no/such/font.ttf", "font file or the family name"},
        {"PM_FONT", "No Such Family Anywhere", "font file or the family name"},
        {"PM_DRIVES", "C=/tmp;A=/", nullptr},
        {"PM_DRIVES", "C:/tmp", "LETTER=FOLDER"},
        {"PM_DRIVES", "C=/no/such/folder", "entries of existing folders"},
    };
    for (const Case& c : cases) {
        ::setenv(c.name, c.value, 1);
        // The filler does not begin with a variable's name, so a refusal that writes no message
        // fails the checks below.
        char error[256] = "untouched";
        BOOL good = VxCheckSettings(error, sizeof error);
        ::unsetenv(c.name);
        std::string what = std::string(c.name) + "=" + c.value;
        if (c.allowed == nullptr) {
            EXPECT_TRUE(good) << what << ": " << error;
            continue;
        }
        EXPECT_FALSE(good) << what;
        std::string line = error;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Searching backwards from position 0 can match only there, which makes this a test for a
        // prefix.
        EXPECT_EQ(line.rfind(c.name, 0), 0u) << line;
        EXPECT_NE(line.find(std::string("'") + c.value + "'"), std::string::npos) << line;
        EXPECT_NE(line.find(c.allowed), std::string::npos) << line;
    }
    // A short buffer gets as much of the line as fits.
    ::setenv("PM_DISPLAY", "x11", 1);
    // Eight bytes hold seven characters and the terminating null, hence "PM_DISP".
    char small[8];
    EXPECT_FALSE(VxCheckSettings(small, sizeof small));
    EXPECT_STREQ(small, "PM_DISP");
}

}  // namespace
