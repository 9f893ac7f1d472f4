/*
 * Handles the messages of a frame window: it sets up the frame's data, paints the border or the
 * icon, and passes on what concerns others. WM_CREATE stores the FrameData that later messages
 * look up again, so it has to come first. Commands from the title bar, the buttons and the system
 * menu meet in WM_SYSCOMMAND and go from there to the state and tracking functions. Notifications
 * and scroll messages go to the client, while a press on a sizing border becomes a set of edges
 * for trackFrame.
 */
#include <algorithm>

#include "control_paint.h"
#include "frame.h"

namespace vx {

namespace {

HWND clientOf(Desktop& d, HWND frame) { return d.childWithId(frame, FID_CLIENT); }

// Which edges a press in the border grabs: 1 left, 2 right, 4 bottom, 8 top (screen terms).
int edgesAt(Desktop& d, const Window& f, int x, int yTop) {
    FrameData* fd = frameData(d, f.hwnd);
    Size b = frameBorder(d, fd ? fd->createFlags : 0);
    const Size corner = sizingCorner(d, b);
    const int cornerX = corner.w, cornerY = corner.h;
    int e = 0;
    if (x < b.w) e |= 1;
    if (x >= f.cx - b.w) e |= 2;
    if (yTop >= f.cy - b.h) e |= 4;
    if (yTop < b.h) e |= 8;
    // A corner only widens an edge that was already hit; a press inside the border stays 0. In a
    // frame 200 by 100 with a border of 4 and corners of 20, a press at x = 10, yTop = 2 gives 8,
    // then 1 is added for the top left corner. At x = 2, yTop = 90 the second test turns 1 into 5,
    // the bottom left.
    if (e & (4 | 8)) {
        if (x < cornerX) e |= 1;
        if (x >= f.cx - cornerX) e |= 2;
    }
    if (e & (1 | 2)) {
        if (yTop < cornerY) e |= 8;
        if (yTop >= f.cy - cornerY) e |= 4;
    }
    return e;
}

void paintFrame(Desktop& d, Window& f, FrameData& fd) {
    ControlPaint paint(d, f);
    Painter& p = paint.painter();
    if (fd.minimized) {
        Rect r = p.bounds();
        p.fill(r, d.look().desktopColour());
        if (d.look().showsIcons())
            drawFrameIcon(p, fd, {(r.width() - fd.iconSize) / 2, 0}, fd.iconSize);
        else
            d.look().drawIconMark(p, r);
        std::string_view title = f.text;
        // The title bar control's text goes first, as that is what the frame shows when it is not
        // minimized; the frame's own text serves a frame without a title bar.
        if (Window* t = d.find(d.childWithId(f.hwnd, FID_TITLEBAR))) title = t->text;
        int tw = p.textWidth(title);
        int base = r.height() - p.font().descender;
        // A title wider than the window starts at the left edge, so its beginning stays readable.
        p.text(std::max(0, (r.width() - tw) / 2), base, title, 0xFFFFFF);
    } else {
        Size b = frameBorder(d, fd.createFlags);
        Rect inner{b.w, b.h, f.cx - b.w, f.cy - b.h};
        // Matches layoutFrame, which gives a maximized frame no border.
        if (fd.maximized) inner = p.bounds();
        d.look().drawFrameBorder(p, inner, fd.active, (fd.createFlags & FCF_SIZEBORDER) != 0, sizingCorner(d, b));
        // A dialog has no client: what its items leave free is the dialog's own.
        if (fd.dialog) p.fill(inner, d.look().dialogColour());
        // The square between the two scroll bars.
        Window* vs = d.find(d.childWithId(f.hwnd, FID_VERTSCROLL));
        Window* hs = d.find(d.childWithId(f.hwnd, FID_HORZSCROLL));
        if (vs && hs) {
            // The column comes from the vertical bar and the row from the horizontal one. Both are
            // in window coordinates counted from the bottom, hence the conversion before painting.
            Rect corner = apiToSurface(f.bounds(), Rect{vs->x, hs->y, vs->x + vs->cx, hs->y + hs->cy});
            p.fill(corner, d.look().dialogColour());
        }
    }
}

}  // namespace

// These check the state, and the first two also the button flags, so WM_SYSCOMMAND can call them
// without any test of its own.
void minimizeFrame(Desktop& d, HWND h);
void maximizeFrame(Desktop& d, HWND h);
void restoreFrame(Desktop& d, HWND h);

void drawFrameIcon(Painter& p, const FrameData& fd, Point at, int side) {
    const std::size_t n = std::size_t(fd.iconSize) * fd.iconSize;
    // The drawing code gets bare pointers and a side, so both arrays must hold exactly side times
    // side pixels: 1024 each for an icon of 32. On a mismatch nothing is drawn.
    if (fd.iconArgb.size() != n || fd.iconInvert.size() != n) return;
    p.look().drawScaledIcon(p, {fd.iconArgb.data(), fd.iconInvert.data(), fd.iconSize}, at, side);
}

MRESULT EXPENTRY frameWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* f = d.find(hwnd);
    FrameData* fd = frameData(d, hwnd);
    if (!f) return 0;
    switch (msg) {
        case WM_CREATE: {
            auto data = std::make_unique<FrameData>();
            // The creation data points to the flags, as createStdWindow passes them. They are
            // copied, so the caller's variable need not outlive the call.
            if (mp1) data->createFlags = *static_cast<ULONG*>(PVOIDFROMMP(mp1));
            // The border styles of a frame made from a template stand for the creation flags.
            if (f->style & FS_DLGBORDER) data->createFlags |= FCF_DLGBORDER;
            if (f->style & FS_BORDER) data->createFlags |= FCF_BORDER;
            if (f->style & FS_SIZEBORDER) data->createFlags |= FCF_SIZEBORDER;
            // Until this line frameData has nothing to give for the window, so the other branches
            // test fd.
            f->control = std::move(data);
            return 0;
        }
        case WM_SIZE:
        case WM_SYSVALUECHANGED:
            // Only a change of system values refits a frame that covers the screen; a plain
            // WM_SIZE keeps the size it reports. A minimized frame is left in its place.
            if (fd && (fd->maximized || fd->fillsScreen) && !fd->minimized && msg == WM_SYSVALUECHANGED) {
                Size s = d.surface().size();
                d.setWindowPos(*f, 0, 0, 0, s.w, s.h, SWP_MOVE | SWP_SIZE);
            }
            // Needed even when the size is unchanged, since the title bar height, the scroll bar
            // widths and the like may be what changed.
            layoutFrame(d, hwnd);
            if (msg == WM_SYSVALUECHANGED) d.invalidate(*f, Region(Rect{0, 0, f->cx, f->cy}), true);
            return 0;
        case WM_PAINT:
            if (fd) paintFrame(d, *f, *fd);
            return 0;
        case WM_ACTIVATE:
            if (fd) fd->active = SHORT1FROMMP(mp1) != 0;
            // Only the border and the title controls show activation; the client keeps its
            // pixels, so that a dialog coming and going over it costs it no paint.
            d.invalidate(*f, Region(Rect{0, 0, f->cx, f->cy}), false);
            for (USHORT id : {USHORT(FID_TITLEBAR), USHORT(FID_SYSMENU), USHORT(FID_MINMAX)})
                if (Window* c = d.find(d.childWithId(hwnd, id)))
                    d.invalidate(*c, Region(Rect{0, 0, c->cx, c->cy}), true);
            return 0;
        case WM_CLOSE:
            // The client decides whether to close, and its answer is returned. The default
            // handling applies to a frame without one.
            if (HWND c = clientOf(d, hwnd)) return d.send(c, WM_CLOSE, mp1, mp2);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        case WM_SYSCOMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case SC_CLOSE: d.send(hwnd, WM_CLOSE, 0, 0); break;
                case SC_MINIMIZE: minimizeFrame(d, hwnd); break;
                case SC_MAXIMIZE: maximizeFrame(d, hwnd); break;
                case SC_RESTORE: restoreFrame(d, hwnd); break;
                case SC_MOVE: trackFrame(d, hwnd, false, true, {}, 0); break;
                // Keyboard sizing moves the right and bottom edges, so the right and down arrows
                // enlarge the frame and the top left corner stays where it is.
                case SC_SIZE: trackFrame(d, hwnd, true, true, {}, 2 | 4); break;
                case SC_SYSMENU: openSystemMenu(d, hwnd); break;
                default: break;
            }
            return 0;
        case WM_COMMAND:
        case WM_HELP:
        case WM_CONTROL:
        case WM_VSCROLL:
        case WM_HSCROLL:
            if (HWND c = clientOf(d, hwnd)) return d.send(c, msg, mp1, mp2);
            return 0;
        case WM_MOUSEWHEEL:
            // The wheel goes to the scroll bar, not to the client; a frame without a vertical bar
            // ignores it.
            if (HWND vs = d.childWithId(hwnd, FID_VERTSCROLL)) return d.send(vs, msg, mp1, mp2);
            return 0;
        case WM_BUTTON1DOWN: {
            if (!fd) return 0;
            SHORT x = SHORT(SHORT1FROMMP(mp1)), y = SHORT(SHORT2FROMMP(mp1));
            Rect sr = d.screenRect(*f);
            // Tracking wants screen coordinates, because it compares them with the mouse position;
            // the edge test below needs the same point relative to the frame.
            Point at = apiToSurface(sr, Point{x, y});
            if (fd->minimized) {
                // A minimized frame has no border or title bar to grab, so a press anywhere on it
                // moves it.
                trackFrame(d, hwnd, false, false, at, 0);
                return 0;
            }
            if (fd->maximized) return 0;
            int edges = edgesAt(d, *f, x, apiToSurface(f->bounds(), Point{x, y}).y);
            // Other borders have thickness too and yield edges, but they do not size.
            if (edges && (fd->createFlags & FCF_SIZEBORDER)) trackFrame(d, hwnd, true, false, at, edges);
            return 0;
        }
        case WM_BUTTON1DBLCLK:
            if (fd && fd->minimized) restoreFrame(d, hwnd);
            return 0;
        case WM_CHAR:
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
