/*
 * Gives a test a headless desktop with one owner window, whose procedure writes what reaches it
 * into a log shared by the whole process. SetUp empties that log and creates the owner; the test
 * then adds controls with control(), drives them through hd and compares ownerLog() with what it
 * expects.
 */
#pragma once
// A window that owns controls and records what they tell it: notifications, and the keys
// and wheel turns they pass on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "headless_desktop.h"

namespace vxtest {

struct Notification {
    USHORT id;
    USHORT code;
    HWND from;
    friend bool operator==(const Notification&, const Notification&) = default;
};

struct OwnerLog {
    std::vector<Notification> notes;
    std::vector<USHORT> keys;  // virtual key, or the character when there is none
    int wheels = 0;
    // Counts across all controls, whichever id sent the code; each comparison adds 0 or 1.
    int codes(USHORT code) const {
        int n = 0;
        for (const Notification& m : notes) n += m.code == code;
        return n;
    }
};

// The window procedure is a free function with no fixture to reach, so the log is a static that
// both sides get here.
inline OwnerLog& ownerLog() {
    static OwnerLog log;
    return log;
}

inline MRESULT EXPENTRY recordingOwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CONTROL:
            // mp1 packs the control's id in its low half and the code in its high half. mp2 holds
            // a window handle in a pointer-sized value, hence the step through uintptr_t before
            // narrowing.
            ownerLog().notes.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), HWND(ULONG(reinterpret_cast<std::uintptr_t>(mp2)))});
            return 0;
        case WM_CHAR: {
            USHORT fs = SHORT1FROMMP(mp1);
            // Releases are left out, so one press and release logs one key, but both are answered
            // TRUE as handled.
            if (!(fs & KC_KEYUP)) ownerLog().keys.push_back((fs & KC_VIRTUALKEY) ? SHORT2FROMMP(mp2) : SHORT1FROMMP(mp2));
            return TRUE;
        }
        case WM_MOUSEWHEEL:
            ++ownerLog().wheels;
            return TRUE;
        case WM_PAINT: {
            // Nothing is drawn, yet the begin and end pair is needed: it validates the update
            // region, without which WM_PAINT would keep coming.
            HPS hps = WinBeginPaint(hwnd, 0, nullptr);
            WinEndPaint(hps);
            return 0;
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// The owner fills the screen; the controls are its children and it owns them.
class ControlTest : public testing::Test {
protected:
    explicit ControlTest(HeadlessDesktop::Kind kind = HeadlessDesktop::Kind::Cells, vx::Size size = {80, 25})
        : hd(kind, size) {}
    void SetUp() override {
        ASSERT_TRUE(hd.opened());
        // The static log outlives a test, so entries of the previous one must go before this owner
        // exists.
        ownerLog() = OwnerLog{};
        WinRegisterClass(1, "owner", recordingOwnerProc, 0, 0);
        vx::Size s = hd.desktop().surface().size();
        owner = WinCreateWindow(HWND_DESKTOP, "owner", "", WS_VISIBLE, 0, 0, SHORT(s.w), SHORT(s.h), 0, HWND_TOP, 1,
                                nullptr, nullptr);
        ASSERT_TRUE(owner);
    }
    HWND control(PCSZ cls, ULONG style, int x, int y, int cx, int cy, USHORT id, PCSZ text = "") {
        // The owner is passed as parent and as owner: the first places the control, the second
        // receives its notifications. Pumping then dispatches the paints and other messages queued
        // by creation, before the test acts.
        HWND h = WinCreateWindow(owner, cls, text, WS_VISIBLE | style, SHORT(x), SHORT(y), SHORT(cx), SHORT(cy), owner,
                                 HWND_TOP, id, nullptr, nullptr);
        hd.pump();
        return h;
    }
    // The handle must belong to a live window, as the result of find is dereferenced unchecked.
    vx::Window& window(HWND h) { return *hd.desktop().find(h); }
    vx::Rect screenRect(HWND h) { return hd.desktop().screenRect(window(h)); }

    HeadlessDesktop hd;
    HWND owner = 0;
};

}  // namespace vxtest
