#pragma once
// A frame with a small menu bar on a headless desktop, and a way to play input through the
// menu's own loops while looking at the screen between the steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame.h"
#include "headless_desktop.h"
#include "menu.h"

namespace menutest {

using vx::InputEvent;
using vx::Key;
using vx::MenuItem;

struct Received {
    USHORT msg;
    USHORT id;
    USHORT source;
};

// What the client window was told; a window procedure has nowhere else to put it.
inline std::vector<Received>& received() {
    static std::vector<Received> r;
    return r;
}

inline MRESULT EXPENTRY recordingClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_COMMAND:
        case WM_HELP:
        case WM_SYSCOMMAND:
        case WM_CLOSE:
            received().push_back({msg, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)});
            return 0;
        case WM_PAINT: {
            vx::Desktop& d = *vx::Desktop::get();
            vx::Window* w = d.find(hwnd);
            HPS hps = d.beginPaint(*w, nullptr);
            vx::Painter p(*d.ps(hps), d.look());
            p.fill(p.bounds(), 0x000000);
            d.releasePS(hps);
            return 0;
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

inline MenuItem item(USHORT id, const char* text, USHORT style = MIS_TEXT, USHORT attribute = 0,
                     std::vector<MenuItem> submenu = {}) {
    MenuItem m;
    m.id = id;
    m.text = text;
    m.style = style;
    m.attribute = attribute;
    m.submenu = std::move(submenu);
    return m;
}

// Like the program's menu: style 0 on the items with attributes, a disabled separator, a help button.
inline std::vector<MenuItem> sampleMenu() {
    return {
        item(1, "~File", MIS_TEXT | MIS_SUBMENU, 0,
             {item(10, "~New", 0, MIA_DISABLED), item(11, "~Open..."), item(12, "~Save\tShift+F3", 0, MIA_DISABLED),
              item(0xFFFF, "", MIS_SEPARATOR, MIA_DISABLED), item(14, "A~bout...")}),
        item(2, "~Background", MIS_TEXT | MIS_SUBMENU, 0,
             {item(20, "~White\tCtrl+W"), item(23, "~Dark Gray\tCtrl+D", 0, MIA_CHECKED), item(24, "~Black\tCtrl+B")}),
        item(4, "E~xit", MIS_TEXT | MIS_SUBMENU, 0, {item(40, "E~xit\tF3"), item(41, "~Resume")}),
        item(5, "F1=Help", MIS_HELP | MIS_BUTTONSEPARATOR),
    };
}

inline InputEvent keyDown(Key k, std::uint8_t mods = 0, char32_t ch = 0) { return vxtest::keyEvent(k, mods, ch); }
// A key released that no one takes.
inline InputEvent nothing() {
    InputEvent e = keyDown(Key::Shift);
    e.type = InputEvent::Type::KeyUp;
    return e;
}
inline InputEvent letter(char32_t ch, std::uint8_t mods = 0) { return keyDown(Key::Character, mods, ch); }
inline InputEvent alt(char32_t ch) { return letter(ch, vx::ModAlt); }
inline InputEvent mouse(InputEvent::Type type, int x, int y) { return vxtest::mouseEvent(type, {x, y}); }
inline InputEvent press(int x, int y) { return mouse(InputEvent::Type::MouseDown, x, y); }
inline InputEvent release(int x, int y) { return mouse(InputEvent::Type::MouseUp, x, y); }
inline InputEvent moveTo(int x, int y) { return mouse(InputEvent::Type::MouseMove, x, y); }

// Input given all at once, then a look at the screen; `before` runs first, between steps.
struct Step {
    Step(std::vector<InputEvent> in, std::function<void()> then = {}) : input(std::move(in)), before(std::move(then)) {}
    std::vector<InputEvent> input;
    std::function<void()> before;
};

// A row of a screen dump as cells, one code point each.
inline std::u32string cellsOf(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = (unsigned char)utf8[i];
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | ((unsigned char)utf8[i + k] & 0x3F);
        out += c;
        i += std::size_t(n);
    }
    return out;
}

// The row of a screen dump.
inline std::string rowOf(const std::string& screen, int y) {
    std::size_t start = 0;
    for (int i = 0; i < y; ++i) start = screen.find('\n', start) + 1;
    return screen.substr(start, screen.find('\n', start) - start);
}

class MenuTest : public testing::Test {
protected:
    explicit MenuTest(vxtest::HeadlessDesktop::Kind kind = vxtest::HeadlessDesktop::Kind::Cells,
                      vx::Size size = {80, 25})
        : hd(kind, size) {}

    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        received().clear();
        static CHAR cls[] = "MenuTestClient";
        WinRegisterClass(1, cls, recordingClientProc, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_SHELLPOSITION;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, cls, "Menus", 0, 0, 0, &client);
        ASSERT_NE(frame, 0u);
        menu = vx::createMenuBar(d(), frame, sampleMenu());
        ASSERT_NE(menu, 0u);
        hd.pump();
    }

    void TearDown() override {
        hd.presenter().onIdle = nullptr;
        EXPECT_EQ(strayEscapes, 0) << "the menu was still open when the input ran out";
    }

    vx::Desktop& d() { return hd.desktop(); }
    bool inMenuMode() { return !d().isDescendant(d().focus(), frame); }

    // Plays the steps; returns the screen after each (its text, on cells). Menu mode left open
    // at the end is closed with Esc (and counted as a failure) rather than left to hang up
    // the desktop.
    std::vector<std::string> play(std::vector<Step> steps) {
        std::vector<std::string> screens;
        std::size_t next = 0;
        auto feed = [&](vx::HeadlessPresenter& p) {
            if (steps[next].before) steps[next].before();
            for (const InputEvent& e : steps[next].input) p.push(e);
            // A step of no input still needs an event, to go round the loop that waits.
            if (steps[next].input.empty()) p.push(nothing());
            ++next;
        };
        hd.presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            screens.push_back(d().surface().kind() == vx::Surface::Kind::Cells ? hd.screenText() : std::string());
            if (next < steps.size()) {
                feed(p);
            } else if (inMenuMode() && strayEscapes < 10) {
                ++strayEscapes;
                p.push(keyDown(Key::Escape));
            }
        };
        feed(hd.presenter());
        InputEvent e;
        while (hd.presenter().nextEvent(e, 0)) hd.input(e);
        hd.presenter().onIdle = nullptr;
        return screens;
    }

    // Where a text starts on a row, in cells; -1 when it is not there.
    int column(int y, const std::string& s) {
        auto at = hd.text(0, y, hd.cells().size().w).find(s);
        return at == std::string::npos ? -1 : int(at);
    }

    vxtest::HeadlessDesktop hd;
    HWND frame = 0, client = 0, menu = 0;
    int strayEscapes = 0;
    static constexpr int kBarRow = 2;  // under the border and the title bar
};

}  // namespace menutest
