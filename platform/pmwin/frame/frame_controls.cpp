// The title bar, the minimize and maximize buttons and the system menu button of a frame.
#include "control_paint.h"
#include "frame.h"
#include "system_classes.h"

namespace vx {

namespace {

// Activation is kept on the frame, so the control asks its parent; without frame data it counts as
// inactive.
bool frameActive(Desktop& d, HWND control) {
    Window* w = d.find(control);
    FrameData* fd = w ? frameData(d, w->parent) : nullptr;
    return fd && fd->active;
}

// The window must exist, as the caller's own lookup has shown by then. The casts to SHORT keep the
// sign of positions left of or below the control.
Point screenPoint(Desktop& d, HWND h, MPARAM mp1) {
    Window* w = d.find(h);
    Rect sr = d.screenRect(*w);
    return apiToSurface(sr, Point{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))});
}

}  // namespace

MRESULT EXPENTRY titleBarWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            d.look().drawTitleBar(p, w->text, frameActive(d, hwnd));
            return 0;
        }
        case WM_BUTTON1DOWN:
            // A maximized frame stays put. The call returns when the drag has ended, as trackFrame
            // runs its own message loop.
            if (FrameData* fd = frameData(d, w->parent); fd && !fd->maximized)
                trackFrame(d, w->parent, false, false, screenPoint(d, hwnd, mp1), 0);
            return 0;
        case WM_BUTTON1DBLCLK: {
            FrameData* fd = frameData(d, w->parent);
            // Sent to the frame itself, whose procedure does the work; the maximized flag picks
            // the direction, so a second double click undoes the first.
            if (fd) d.send(w->parent, WM_SYSCOMMAND, MPFROMSHORT(fd->maximized ? SC_RESTORE : SC_MAXIMIZE), 0);
            return 0;
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

namespace {

struct MinMaxData final : ControlData {
    // Zero while no button is held. The value is the same as what partAt returns, so the two can
    // be compared on release.
    int pressed = 0;  // 1 minimize, 2 maximize or restore
};

}  // namespace

MRESULT EXPENTRY minMaxWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* md = w->controlAs<MinMaxData>();
    FrameData* fd = frameData(d, w->parent);
    bool hasMin = fd && (fd->createFlags & FCF_MINBUTTON), hasMax = fd && (fd->createFlags & FCF_MAXBUTTON);
    // One button alone takes the whole width. With both, a control 40 wide gives x = 19 to
    // minimize and x = 20 to maximize.
    int half = w->cx / ((hasMin && hasMax) ? 2 : 1);
    auto partAt = [&](int x) { return (hasMin && (!hasMax || x < half)) ? 1 : 2; };
    switch (msg) {
        case WM_CREATE:
            // The pressed state lives with the window from here on, which is why the later
            // branches test md before using it.
            w->control = std::make_unique<MinMaxData>();
            return 0;
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            int x = 0;
            if (hasMin) {
                d.look().drawFrameButton(p, {0, 0, half, w->cy}, FrameButton::Minimize, md && md->pressed == 1);
                x = half;
            }
            if (hasMax)
                d.look().drawFrameButton(p, {x, 0, w->cx, w->cy},
                                         fd->maximized ? FrameButton::Restore : FrameButton::Maximize,
                                         md && md->pressed == 2);
            return 0;
        }
        case WM_BUTTON1DOWN:
            if (md) {
                md->pressed = partAt(SHORT(SHORT1FROMMP(mp1)));
                // With the capture, the release arrives here even when the pointer has left the
                // control; without it a button could stay drawn as pressed.
                d.setCapture(hwnd);
                d.invalidate(*w, Region(Rect{0, 0, w->cx, w->cy}), false);
            }
            return 0;
        case WM_BUTTON1UP:
            // A release with no press before it on this control does nothing.
            if (md && md->pressed) {
                int part = md->pressed;
                // The part is copied first and the state cleared whether or not the click counts,
                // so the repaint shows both buttons up.
                md->pressed = 0;
                d.setCapture(0);
                d.invalidate(*w, Region(Rect{0, 0, w->cx, w->cy}), false);
                SHORT x = SHORT(SHORT1FROMMP(mp1)), y = SHORT(SHORT2FROMMP(mp1));
                // Sliding off before letting go calls the click off: the release has to fall
                // inside the control and on the part that was pressed. A press at x = 10 and a
                // release at x = 30 on a control 40 wide with both buttons gives no command.
                if (x >= 0 && x < w->cx && y >= 0 && y < w->cy && partAt(x) == part) {
                    USHORT cmd = part == 1 ? SC_MINIMIZE : (fd && fd->maximized ? SC_RESTORE : SC_MAXIMIZE);
                    // Posted, not sent, so this handler is finished before the frame changes its
                    // size and lays out its controls anew.
                    d.post(w->parent, WM_SYSCOMMAND, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
                }
            }
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT EXPENTRY sysMenuButtonWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            d.look().drawSysMenuButton(p, frameActive(d, hwnd), false);
            if (FrameData* fd = frameData(d, w->parent); fd && d.look().showsIcons() && w->cy >= 16) {
                // The program's icon, shrunk to the button, where the look has room for it.
                int side = std::min(w->cx, w->cy) - 4;
                // Two pixels stay free on each side of the shorter dimension: a button 24 by 20
                // gets a side of 16 at (4, 2).
                drawFrameIcon(p, *fd, {(w->cx - side) / 2, (w->cy - side) / 2}, side);
            }
            return 0;
        }
        case WM_BUTTON1DOWN:
            // The menu opens on the press, not on the release.
            openSystemMenu(d, w->parent);
            return 0;
        case WM_BUTTON1DBLCLK:
            d.post(w->parent, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0);
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

void openSystemMenu(Desktop& d, HWND frame) {
    FrameData* fd = frameData(d, frame);
    HWND button = d.childWithId(frame, FID_SYSMENU);
    Window* b = d.find(button);
    Window* f = d.find(frame);
    if (!fd || !f) return;
    // The id of an item is the SC_ command itself, and MIS_SYSCOMMAND makes the choice come back
    // as WM_SYSCOMMAND, so frameWindowProc can switch on it directly.
    auto item = [](const char* text, USHORT cmd, bool enabled) {
        MenuItem m;
        m.style = MIS_TEXT | MIS_SYSCOMMAND;
        m.attribute = enabled ? 0 : MIA_DISABLED;
        m.id = cmd;
        m.text = text;
        return m;
    };
    // Restore is the opposite of this flag, and Size needs it together with a sizing border. A
    // maximized frame thus offers Restore, and Minimize if it has that button, but neither Move
    // nor Size.
    bool normal = !fd->minimized && !fd->maximized;
    std::vector<MenuItem> items{
        item("~Restore\tAlt+F5", SC_RESTORE, !normal),
        item("~Move\tAlt+F7", SC_MOVE, !fd->maximized),
        item("~Size\tAlt+F8", SC_SIZE, normal && (fd->createFlags & FCF_SIZEBORDER)),
        item("Mi~nimize\tAlt+F9", SC_MINIMIZE, !fd->minimized && (fd->createFlags & FCF_MINBUTTON)),
        item("Ma~ximize\tAlt+F10", SC_MAXIMIZE, !fd->maximized && (fd->createFlags & FCF_MAXBUTTON)),
    };
    MenuItem sep;
    sep.style = MIS_SEPARATOR;
    sep.id = 0xFFFF;
    items.push_back(sep);
    items.push_back(item("~Close\tAlt+F4", SC_CLOSE, true));
    // A frame without a system menu button can still open the menu, for instance through
    // SC_SYSMENU; the frame's own rectangle then serves as the anchor.
    Rect at = b ? d.screenRect(*b) : d.screenRect(*f);
    // The menu hangs from the lower edge of the anchor, but starts at the upper edge for a
    // minimized frame, which sits low on the desktop.
    trackPopupMenu(d, frame, items, {at.x0, fd->minimized ? at.y0 : at.y1});
}

}  // namespace vx
