#pragma once
// Dialogs for the window tests: templates built in the test, an owner window that counts its
// paints, and a modal run fed with input whenever it waits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dialog/dialog.h"
#include "dialog_template.h"
#include "headless_desktop.h"
#include "pmgpi.h"

namespace vxtest {

namespace dlg {

constexpr std::uint16_t kFrame = 1, kButton = 3, kStatic = 5;
constexpr ULONG kDialogStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER | FS_NOBYTEALIGN;
constexpr ULONG kLabel = WS_VISIBLE | WS_GROUP | SS_TEXT;
constexpr ULONG kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

inline vx::res::DialogItemData item(std::uint16_t cls, std::uint16_t id, ULONG style, std::int16_t x, std::int16_t y,
                                    std::int16_t cx, std::int16_t cy, std::string text = "") {
    vx::res::DialogItemData d;
    d.predefinedClass = cls;
    d.id = id;
    d.style = style;
    d.x = x, d.y = y, d.cx = cx, d.cy = cy;
    d.text = std::move(text);
    return d;
}

// An item of a class the test registers itself.
inline vx::res::DialogItemData custom(const char* cls, std::uint16_t id, ULONG style, std::int16_t x, std::int16_t y,
                                      std::int16_t cx, std::int16_t cy) {
    vx::res::DialogItemData d = item(0, id, style, x, y, cx, cy);
    d.className = cls;
    return d;
}

inline std::vector<std::uint8_t> build(std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy,
                                       std::vector<vx::res::DialogItemData> items, ULONG style = kDialogStyle,
                                       std::uint16_t focusItem = 0xFFFF) {
    vx::res::DialogTemplateData t;
    t.focusItem = focusItem;
    t.window = item(kFrame, 100, style, x, y, cx, cy);
    t.window.controlData = {0, 0, 0, 0};
    t.window.children = std::move(items);
    auto bytes = vx::res::buildDialogTemplate(t);
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? bytes.value() : std::vector<std::uint8_t>{};
}

}  // namespace dlg

// A focusable control that is no button: it takes the focus on a click and passes its keys up.
inline MRESULT EXPENTRY stubFieldProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_QUERYDLGCODE) return MRESULT(DLGC_ENTRYFIELD);
    if (msg == WM_BUTTON1DOWN) {
        WinSetFocus(HWND_DESKTOP, hwnd);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class DialogFixture : public testing::Test {
protected:
    explicit DialogFixture(HeadlessDesktop::Kind kind = HeadlessDesktop::Kind::Cells, vx::Size size = {80, 25})
        : hd(kind, size) {}

    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        current() = this;
        WinRegisterClass(1, "stubfield", stubFieldProc, 0, 0);
        WinRegisterClass(1, "owner", ownerProc, 0, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
        ownerFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "owner", "Owner", 0, 0, 1, &owner);
        hd.pump();
    }
    void TearDown() override { current() = nullptr; }

    vx::Desktop& d() { return hd.desktop(); }
    vx::Rect rect(HWND h) { return d().screenRect(*d().find(h)); }

    // Makes the dialog; `proc` answers its messages, everything else goes to WinDefDlgProc.
    HWND create(const std::vector<std::uint8_t>& bytes, PVOID params = nullptr) {
        return vx::createDialog(d(), HWND_DESKTOP, owner, dialogProc, bytes, params);
    }
    // Runs the dialog modally; each step runs when the loop waits and may queue input. A dialog
    // still up when the steps are done is ended with kStuck.
    static constexpr USHORT kStuck = 0xEEEE;
    USHORT run(HWND dlg, std::vector<std::function<void()>> steps) {
        std::size_t next = 0;
        hd.presenter().onIdle = [&, dlg](vx::HeadlessPresenter& p) {
            if (next < steps.size())
                steps[next++]();
            else
                WinDismissDlg(dlg, kStuck);
            // Something must come, or the loop would take the silence for a hang-up.
            if (p.scriptEmpty()) p.push(mouseEvent(vx::InputEvent::Type::MouseMove, {0, 0}));
        };
        USHORT result = vx::processDialog(d(), dlg);
        hd.presenter().onIdle = nullptr;
        return result;
    }
    std::function<void()> press(vx::Key k, std::uint8_t mods = 0) {
        return [this, k, mods] { hd.presenter().push(keyEvent(k, mods)); };
    }

    // What the dialog procedure does; by default it ends the dialog with any command's id.
    std::function<MRESULT(HWND, USHORT, MPARAM, MPARAM)> onMessage;
    struct Command {
        USHORT id, source;
        bool pointer;
    };
    std::vector<Command> commands;
    int ownerPaints = 0;
    int ownerPaintBase = 0;  // what the owner's client writes, so that a test sees it repainted

    HeadlessDesktop hd;
    HWND ownerFrame = 0, owner = 0;

private:
    static DialogFixture*& current() {
        static DialogFixture* f = nullptr;
        return f;
    }
    static MRESULT EXPENTRY dialogProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
        DialogFixture* f = current();
        if (f && f->onMessage)
            if (MRESULT r = f->onMessage(hwnd, msg, mp1, mp2)) return r;
        if (f && msg == WM_COMMAND) {
            f->commands.push_back({SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2) != 0});
            WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
            return 0;
        }
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
    static MRESULT EXPENTRY ownerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
        DialogFixture* f = current();
        if (msg == WM_PAINT && f) {
            ++f->ownerPaints;
            RECTL r;
            HPS hps = WinBeginPaint(hwnd, 0, &r);
            WinQueryWindowRect(hwnd, &r);
            WinFillRect(hps, &r, CLR_WHITE);
            // Rows of one letter each, from the base on, so that stale rows show.
            GpiSetColor(hps, CLR_BLACK);
            for (LONG y = 0; y < r.yTop; ++y) {
                std::string line(std::size_t(r.xRight), char('a' + (f->ownerPaintBase + y) % 26));
                POINTL at{0, y};
                GpiCharStringAt(hps, &at, LONG(line.size()), line.data());
            }
            WinEndPaint(hps);
            return 0;
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
};

}  // namespace vxtest
