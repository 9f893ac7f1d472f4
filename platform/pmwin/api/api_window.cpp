// The C entry points for windows, messages and painting.
#include <cstring>

#include "desktop.h"
#include "frame.h"
#include "system_classes.h"

using vx::Desktop;
using vx::Window;

namespace {

// A window returned here also proves that a desktop is open, so callers that have checked it may
// use Desktop::get() without a check of its own. Null covers both a closed desktop and a handle
// that find does not know.
Window* windowOf(HWND h) {
    Desktop* d = Desktop::get();
    return d ? d->find(h) : nullptr;
}

// A name that systemClassName knows is replaced by the string it returns; other names pass through
// as they are. Null becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string className(PCSZ psz) {
    const char* sys = vx::systemClassName(psz);
    return sys ? sys : (psz ? psz : "");
}

}  // namespace

extern "C" {

// The handle carries no state: 1 stands for the one open desktop, and the calls that check a hab
// compare it with that 1. The caller sees only 0 on failure, so the reason goes to stderr.
HAB WinInitialize(USHORT) {
    std::string error;
    if (!Desktop::open({}, error)) {
        std::fprintf(stderr, "vexolan: %s\n", error.c_str());
        return 0;
    }
    return 1;
}

BOOL WinTerminate(HAB hab) {
    if (hab != 1 || !Desktop::get()) return FALSE;
    Desktop::close();
    return TRUE;
}

// No queue is made here, since messages are taken from the desktop itself. The 1 is a token that
// WinDestroyMsgQueue and WinCancelShutdown check for.
HMQ WinCreateMsgQueue(HAB hab, SHORT) { return hab == 1 && Desktop::get() ? 1 : 0; }
BOOL WinDestroyMsgQueue(HMQ hmq) { return hmq == 1 && Desktop::get() ? TRUE : FALSE; }

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND, USHORT, USHORT) {
    Desktop* d = Desktop::get();
    if (!d || !pqmsg) return FALSE;
    d->nextMessage(*pqmsg, true, true);
    // The message is filled in even for WM_QUIT, and FALSE ends the caller's loop. A missing
    // desktop gives FALSE as well, so such a loop stops instead of spinning.
    return pqmsg->msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND, USHORT, USHORT, USHORT fs) {
    Desktop* d = Desktop::get();
    if (!d || !pqmsg) return FALSE;
    return d->nextMessage(*pqmsg, (fs & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
    Desktop* d = Desktop::get();
    if (!d || !pqmsg) return 0;
    return d->send(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop* d = Desktop::get();
    return d && d->post(hwnd, msg, mp1, mp2) ? TRUE : FALSE;
}

MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop* d = Desktop::get();
    return d ? d->send(hwnd, msg, mp1, mp2) : 0;
}

BOOL WinCancelShutdown(HMQ hmq, BOOL) {
    Desktop* d = Desktop::get();
    if (!d || hmq != 1) return FALSE;
    d->cancelShutdown();
    return TRUE;
}

BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData) {
    Desktop* d = Desktop::get();
    // System class names are refused, because WinCreateWindow resolves them through className, and
    // a program's class must not take their place.
    if (!d || hab != 1 || !pszClassName || vx::systemClassName(pszClassName)) return FALSE;
    return d->registerClass({pszClassName, pfnWndProc, flStyle, cbWindowData}) ? TRUE : FALSE;
}

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, SHORT x, SHORT y, SHORT cx,
                     SHORT cy, HWND hwndOwner, HWND hwndInsertBehind, USHORT id, PVOID pCtlData, PVOID) {
    Desktop* d = Desktop::get();
    if (!d) return 0;
    return d->createWindow(hwndParent, className(pszClass), pszName ? pszName : "", flStyle, x, y, cx, cy,
                           hwndOwner, hwndInsertBehind, id, pCtlData);
}

BOOL WinDestroyWindow(HWND hwnd) {
    Desktop* d = Desktop::get();
    return d && d->destroyWindow(hwnd) ? TRUE : FALSE;
}

HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL) {
    Desktop* d = Desktop::get();
    Window* w = windowOf(hwnd);
    if (!w) return 0;
    // Safe without a check of d, because windowOf found w through the same desktop. The parent may
    // be null, in which case siblingAt answers 0.
    Window* p = d->find(w->parent);
    auto siblingAt = [&](int offset) -> HWND {
        if (!p) return 0;
        auto& s = p->children;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == hwnd) {
                // Children run from top to bottom, so +1 is the next one down. The sum is signed
                // so that a step before the first can be tested: with children A, B, C, QW_PREV on
                // A gives j = -1 and returns 0, while QW_NEXT gives j = 1 and returns B.
                long j = long(i) + offset;
                return j >= 0 && j < long(s.size()) ? s[std::size_t(j)] : 0;
            }
        return 0;
    };
    switch (cmd) {
        case QW_PARENT: return w->parent;
        case QW_OWNER: return w->owner;
        case QW_TOP: return w->children.empty() ? 0 : w->children.front();
        case QW_BOTTOM: return w->children.empty() ? 0 : w->children.back();
        case QW_NEXT: return siblingAt(1);
        case QW_PREV: return siblingAt(-1);
        case QW_FRAMEOWNER: return w->owner;
        default: return 0;
    }
}

HWND WinWindowFromID(HWND hwndParent, USHORT id) {
    Desktop* d = Desktop::get();
    return d ? d->childWithId(hwndParent, id) : 0;
}

USHORT WinQueryWindowUShort(HWND hwnd, SHORT index) {
    Window* w = windowOf(hwnd);
    if (!w) return 0;
    if (index == QWS_ID) return w->id;
    // Both bytes must lie inside the window data: with 4 bytes, indexes 0 to 2 are read and 3
    // gives 0. Negative indexes other than QWS_ID also end in 0.
    if (index >= 0 && std::size_t(index) + 2 <= w->data.size()) {
        USHORT v;
        // Copied bytewise because the index may be odd, and reading a USHORT through a misaligned
        // pointer is undefined.
        std::memcpy(&v, &w->data[std::size_t(index)], 2);
        return v;
    }
    return 0;
}

BOOL WinIsWindow(HAB, HWND hwnd) { return windowOf(hwnd) ? TRUE : FALSE; }

BOOL WinIsWindowVisible(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w && Desktop::get()->isShowing(*w) ? TRUE : FALSE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w && w->enabled() ? TRUE : FALSE;
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest) {
    Window* w = windowOf(hwnd);
    if (!w || !prclDest) return FALSE;
    *prclDest = {0, 0, w->cx, w->cy};
    return TRUE;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
    Desktop* d = Desktop::get();
    Window* w = windowOf(hwnd);
    if (!w) return FALSE;
    // Most calls set the text that is there already: compared in place, they cost nothing.
    const char* text = pszText ? pszText : "";
    if (w->text == text) return TRUE;
    w->text = text;
    d->invalidate(*w, vx::Region(vx::Rect{0, 0, w->cx, w->cy}), false);
    // Sent once the new text is stored, since the window procedure reads it from the window; the
    // entry field trims it and moves its cursor there. The procedure may run any code, so w is not
    // used after this.
    d->send(hwnd, WM_SETWINDOWPARAMS, 0, 0);
    return TRUE;
}

SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PCH pchBuffer) {
    Window* w = windowOf(hwnd);
    if (!w || !pchBuffer || cchBufferMax <= 0) return 0;
    // One byte is kept for the terminator: a 10-character text and a buffer of 8 give 7
    // characters, a zero and the result 7. A buffer of 1 gets just the zero.
    std::size_t n = std::min<std::size_t>(w->text.size(), std::size_t(cchBufferMax - 1));
    std::memcpy(pchBuffer, w->text.data(), n);
    pchBuffer[n] = 0;
    return SHORT(n);
}

SHORT WinQueryWindowTextLength(HWND hwnd) {
    Window* w = windowOf(hwnd);
    return w ? SHORT(w->text.size()) : 0;
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
    Desktop* d = Desktop::get();
    return d && d->enableWindow(hwnd, fEnable != FALSE) ? TRUE : FALSE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
    Desktop* d = Desktop::get();
    Window* w = windowOf(hwnd);
    if (!w) return FALSE;
    // The zeros for place and size are only fillers, as neither SWP_MOVE nor SWP_SIZE is passed.
    return d->setWindowPos(*w, 0, 0, 0, 0, 0, fShow ? SWP_SHOW : SWP_HIDE) ? TRUE : FALSE;
}

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs) {
    Desktop* d = Desktop::get();
    Window* w = windowOf(hwnd);
    if (!w) return FALSE;
    // A frame the program places itself no longer follows the screen.
    if (vx::FrameData* fd = vx::frameData(*d, hwnd); fd && (fs & (SWP_MOVE | SWP_SIZE))) fd->fillsScreen = false;
    return d->setWindowPos(*w, hwndInsertBehind, x, y, cx, cy, fs) ? TRUE : FALSE;
}

BOOL WinSetFocus(HWND, HWND hwndSetFocus) {
    Desktop* d = Desktop::get();
    if (!d) return FALSE;
    if (hwndSetFocus && hwndSetFocus != HWND_DESKTOP) {
        // The frame around the new focus window is activated first, so that the setFocus below has
        // the last word on where the focus ends up. A frame that is already active is not
        // activated again.
        HWND f = d->frameOf(hwndSetFocus);
        if (f && f != d->active()) d->activate(f);
    }
    // HWND_DESKTOP is turned into 0, so both mean that no window is to have the focus.
    return d->setFocus(hwndSetFocus == HWND_DESKTOP ? 0 : hwndSetFocus) ? TRUE : FALSE;
}

HWND WinQueryFocus(HWND, BOOL) {
    Desktop* d = Desktop::get();
    return d ? d->focus() : 0;
}

HWND WinQueryActiveWindow(HWND, BOOL) {
    Desktop* d = Desktop::get();
    return d ? d->active() : 0;
}

BOOL WinSetActiveWindow(HWND, HWND hwnd) {
    Desktop* d = Desktop::get();
    if (!d || !d->find(hwnd)) return FALSE;
    d->activate(d->frameOf(hwnd));
    return TRUE;
}

BOOL WinSetCapture(HWND, HWND hwnd) {
    Desktop* d = Desktop::get();
    return d && d->setCapture(hwnd) ? TRUE : FALSE;
}

HWND WinQueryCapture(HWND, BOOL) {
    Desktop* d = Desktop::get();
    return d ? d->capture() : 0;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, SHORT cwpt) {
    Desktop* d = Desktop::get();
    Window* from = windowOf(hwndFrom);
    Window* to = windowOf(hwndTo);
    if (!from || !to || !prgptl) return FALSE;
    vx::Rect a = d->screenRect(*from), b = d->screenRect(*to);
    for (SHORT i = 0; i < cwpt; ++i) {
        // Each point goes from the first window's coordinates to the surface and from there into
        // the second window's, so the two need not be related. The array is rewritten in place; a
        // count of zero or less changes nothing and still succeeds.
        vx::Point p = vx::surfaceToApi(b, vx::apiToSurface(a, vx::Point{int(prgptl[i].x), int(prgptl[i].y)}));
        prgptl[i] = {p.x, p.y};
    }
    return TRUE;
}

PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
    Window* w = windowOf(hwnd);
    // A null procedure is refused so that the window keeps one that can be called. The old
    // procedure is returned for the new one to pass messages on to.
    if (!w || !pfnwp) return nullptr;
    PFNWP old = w->proc;
    w->proc = pfnwp;
    return old;
}

BOOL WinAlarm(HWND, USHORT rgfType) {
    Desktop* d = Desktop::get();
    if (!d || rgfType > WA_ERROR) return FALSE;
    d->alarm(rgfType);
    return TRUE;
}

LONG WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue) {
    Desktop* d = Desktop::get();
    if (!d || hwndDesktop != HWND_DESKTOP) return 0;
    ++d->stats().sysValueQueries;
    return d->sysValues().get(iSysValue);
}

BOOL WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue) {
    Desktop* d = Desktop::get();
    if (!d || hwndDesktop != HWND_DESKTOP) return FALSE;
    // A refused value returns before sysValueChanged, so the desktop is told only about values
    // that were accepted.
    if (!d->sysValues().set(iSysValue, lValue)) return FALSE;
    d->sysValueChanged(iSysValue);
    return TRUE;
}

}  // extern "C"
