// The pixel look with the system font of each screen: its measures keep to the font's height
// what they are at 640x480, and the smallest screen still gets measures it can draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "device_settings.h"
#include "headless_desktop.h"
#include "scoped_env.h"

namespace {

using Kind = vxtest::HeadlessDesktop::Kind;

constexpr vx::Rgb kBlack = 0x000000;

MRESULT EXPENTRY plainClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

struct Screen {
    vx::Size size;
    int em;  // the system font's em height there
};

// What a frame with every control, a message box and a pull-down measure on the screen, with
// the system font. `line` is the width of the vertical scroll bar's outline, as drawn.
std::map<std::string, int> measuresOn(vx::Size screen, int& em) {
    vxtest::HeadlessDesktop hd(Kind::Raster, screen, true);
    EXPECT_TRUE(hd.opened());
    if (!hd.opened()) return {};
    vx::Desktop& d = hd.desktop();
    const vx::FontInfo& font = d.font().info();
    em = font.emHeight;
    WinRegisterClass(1, "plain", plainClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", "Title", 0, 0, 1, &client);
    WinSetWindowPos(frame, 0, 0, 0, SHORT(screen.w / 2), SHORT(screen.h / 2), SWP_MOVE | SWP_SIZE);
    HWND vscroll = WinWindowFromID(frame, FID_VERTSCROLL);
    WinSendMsg(vscroll, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 50));
    hd.pump();
    auto windowOf = [&](USHORT id) { return d.find(WinWindowFromID(frame, id)); };
    vx::Rect bar = d.screenRect(*windowOf(FID_VERTSCROLL));
    int line = 0;
    for (int x = bar.x0; x < bar.x1 && hd.raster().pixel(x, (bar.y0 + bar.y1) / 2) == kBlack; ++x) ++line;
    const vx::MessageBoxMetrics box = d.look().messageBoxMetrics(font);
    const vx::MenuMetrics menu = d.look().menuMetrics(font, int(d.sysValues().get(SV_CYMENU)));
    return {
        {"title bar", windowOf(FID_TITLEBAR)->cy},
        {"min/max buttons", windowOf(FID_MINMAX)->cx},
        {"vertical scroll bar", windowOf(FID_VERTSCROLL)->cx},
        {"horizontal scroll bar", windowOf(FID_HORZSCROLL)->cy},
        {"scroll bar outline", line},
        {"menu bar", int(d.sysValues().get(SV_CYMENU))},
        {"scroll arrow", int(d.sysValues().get(SV_CYVSCROLLARROW))},
        {"sizing border", int(d.sysValues().get(SV_CXSIZEBORDER))},
        {"dialog frame", int(d.sysValues().get(SV_CXDLGFRAME))},
        {"border", int(d.sysValues().get(SV_CXBORDER))},
        {"message box button, beyond its text row", box.buttonHeight - font.maxBaselineExt},
        {"message box button width", box.buttonWidth},
        {"message box icon", box.iconWidth},
        {"message box margin", box.margin},
        {"pull-down item", menu.itemHeight},
        {"pull-down shadow", menu.shadow},
        {"slider end", d.look().sliderEndDepth()},
        {"least frame height", d.look().minTrackSize().h},
    };
}

// Each measure is the 640x480 one times the font's growth, rounded either way; a line rounds
// to the nearest pixel, and a measure made of three lines may be off by half a pixel each.
TEST(LookScale, MeasuresKeepTheirProportionToTheSystemFont) {
    int baseEm = 0;
    const std::map<std::string, int> base = measuresOn({640, 480}, baseEm);
    ASSERT_EQ(baseEm, 12);
    EXPECT_EQ(base.at("scroll bar outline"), 1);
    for (Screen s : {Screen{{1024, 768}, 19}, Screen{{1600, 1200}, 30}}) {
        SCOPED_TRACE(std::to_string(s.size.w) + "x" + std::to_string(s.size.h));
        int em = 0;
        const std::map<std::string, int> scaled = measuresOn(s.size, em);
        ASSERT_EQ(em, s.em);
        for (const auto& [name, was] : base) {
            double expected = was * double(em) / baseEm;
            double slack = name == "scroll bar outline" ? 0.5 : name == "slider end" ? 1.5 : 1.0;
            EXPECT_NEAR(scaled.at(name), expected, slack) << name << " was " << was;
        }
    }
}

// The text of a bar keeps clear of its edges, and a message box's button holds its text with
// room to spare, on every screen.
TEST(LookScale, BarsAndButtonsHoldTheirText) {
    for (vx::Size screen : {vx::Size{640, 480}, vx::Size{1024, 768}, vx::Size{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
        vxtest::HeadlessDesktop hd(Kind::Raster, screen, true);
        ASSERT_TRUE(hd.opened());
        vx::Desktop& d = hd.desktop();
        const vx::FontInfo& font = d.font().info();
        const int row = font.maxBaselineExt;
        EXPECT_GE(d.sysValues().get(SV_CYMENU), row + 2);
        EXPECT_GE(d.sysValues().get(SV_CYTITLEBAR), row + 2);
        EXPECT_GE(d.look().messageBoxMetrics(font).buttonHeight, row + 6);
    }
}

// On a screen half as small as the settings allow (a headless desktop may have one), every measure is one that can be drawn: no
// value is below its least, scroll bars still show their arrows, and a message box opens.
TEST(LookScale, TheSmallestScreenStillDraws) {
    vxtest::HeadlessDesktop hd(Kind::Raster, {160, 120}, true);
    ASSERT_TRUE(hd.opened());
    vx::Desktop& d = hd.desktop();
    for (SHORT id : {SV_CXSIZEBORDER, SV_CXBORDER, SV_CXDLGFRAME, SV_CXVSCROLL, SV_CYHSCROLL, SV_CYVSCROLLARROW,
                     SV_CXHSCROLLARROW, SV_CYVSLIDER, SV_CYTITLEBAR, SV_CXMINMAXBUTTON, SV_CYMENU, SV_CXICON}) {
        const vx::SysValueRule& r = d.sysValues().rule(id);
        EXPECT_GE(r.value, std::max(1L, long(r.min))) << id;
        EXPECT_LE(r.value, r.max) << id;
    }
    EXPECT_GE(d.look().sliderEndDepth(), 1);
    EXPECT_GE(d.look().listBoxBorder(), 1);
    WinRegisterClass(1, "plain", plainClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "plain", "T", 0, 0, 1, &client);
    WinSetWindowPos(frame, 0, 0, 0, 150, 110, SWP_MOVE | SWP_SIZE);
    HWND bar = WinWindowFromID(frame, FID_VERTSCROLL);
    WinSendMsg(bar, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 50));
    hd.pump();
    vx::Rect r = d.screenRect(*d.find(bar));
    int arrow = int(d.sysValues().get(SV_CYVSCROLLARROW));
    bool marked = false;
    for (int y = r.y0 + 2; y < r.y0 + arrow - 2; ++y)
        for (int x = r.x0 + 2; x < r.x1 - 2; ++x) marked = marked || hd.raster().pixel(x, y) == kBlack;
    EXPECT_TRUE(marked) << "the up arrow's mark";
    bool opened = false;
    hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
        opened = true;
        p.push(vxtest::keyEvent(vx::Key::Escape));
    };
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Really?", "T", 0, MB_OKCANCEL | MB_ICONQUESTION),
              MBID_CANCEL);
    EXPECT_TRUE(opened);
}

// A settings file kept on a smaller screen still applies on a larger one: the least of each
// size stays where it was, while the default grows with the font.
TEST(LookScale, ValuesOfTheDefaultScreenStillApplyOnALargerOne) {
    vxtest::HeadlessDesktop hd(Kind::Raster, {1600, 1200}, true);
    ASSERT_TRUE(hd.opened());
    const struct {
        SHORT id;
        LONG least, atDefaultScreen;
    } cases[] = {
        {SV_CYTITLEBAR, 12, 20}, {SV_CXVSCROLL, 8, 17}, {SV_CYMENU, 12, 20}, {SV_CXSIZEBORDER, 1, 6},
    };
    for (const auto& c : cases) {
        LONG now = WinQuerySysValue(HWND_DESKTOP, c.id);
        EXPECT_GT(now, c.atDefaultScreen) << c.id;
        EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, c.id, c.atDefaultScreen)) << c.id;
        EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, c.id, c.least)) << c.id;
        EXPECT_FALSE(WinSetSysValue(HWND_DESKTOP, c.id, c.least - 1)) << c.id;
        EXPECT_TRUE(WinSetSysValue(HWND_DESKTOP, c.id, now)) << c.id;
    }
}

// The ranges a settings file is checked against before the window system starts are those of
// the screen PM_SCREEN asks for, whose system font the sizes follow.
TEST(LookScale, RangesAskedBeforeTheStartAreThoseOfTheScreenToCome) {
    for (const char* screen : {"640x480", "1600x1200"}) {
        SCOPED_TRACE(screen);
        vx::ScopedEnv env("PM_SCREEN", screen);
        vxtest::HeadlessDesktop hd(Kind::Raster, *vx::parseScreenSize(screen), true);
        ASSERT_TRUE(hd.opened());
        for (SHORT id : {SV_CYTITLEBAR, SV_CXVSCROLL, SV_CXBORDER, SV_CXDBLCLK, SV_ALARM}) {
            const vx::SysValueRule& r = hd.desktop().sysValues().rule(id);
            LONG lo = 0, hi = 0;
            ASSERT_TRUE(VxQuerySysValueRange(VXDEV_PIXELS, id, &lo, &hi)) << id;
            EXPECT_EQ(lo, r.min) << id;
            EXPECT_EQ(hi, r.max) << id;
        }
    }
}

}  // namespace
