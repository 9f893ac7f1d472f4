// Moving and sizing a frame, with the mouse or the keyboard.
#include <algorithm>
#include <functional>
#include <utility>

#include "frame.h"
#include "modal_loop.h"

namespace vx {

namespace {

// Messages for the tracker window are handled in Tracking::track, so its procedure has nothing to
// do.
MRESULT EXPENTRY trackerProc(HWND, USHORT, MPARAM, MPARAM) { return 0; }

// The frame follows what reaches the tracker; of the rest only paints and timers go on, so that
// the screen stays up to date while nothing else moves.
class Tracking final : public ModalClient {
public:
    using Handler = std::function<void(Tracking&, const QMSG&)>;
    Tracking(HWND tracker, Handler handle) : tracker_(tracker), handle_(std::move(handle)) {}
    bool finished() override { return done; }
    ModalVerdict sort(const QMSG& m) override {
        if (m.hwnd == tracker_) return ModalVerdict::Track;
        return m.msg == WM_PAINT || m.msg == WM_TIMER ? ModalVerdict::Deliver : ModalVerdict::Swallow;
    }
    void track(const QMSG& m) override { handle_(*this, m); }
    bool givesWayToShutdown() const override { return true; }

    // Ends the loop. Escape sets `cancelled` as well, which tells trackFrame to put the old
    // rectangle back.
    bool done = false;
    bool cancelled = false;

private:
    HWND tracker_;
    Handler handle_;
};

}  // namespace

void trackFrame(Desktop& d, HWND h, bool sizing, bool keyboard, Point start, int edges) {
    Window* f = d.find(h);
    if (!f) return;
    // Kept for two uses after the loop: undoing a cancelled session, and telling whether anything
    // changed.
    const int origX = f->x, origY = f->y, origCx = f->cx, origCy = f->cy;
    const Size screen = d.surface().size();
    const Size least = d.look().minTrackSize();
    const int minCx = least.w, minCy = least.h;
    Point last = start;
    int x = origX, y = origY, cx = origCx, cy = origCy;
    auto apply = [&](int dx, int dy) {
        // dx right, dy down on the screen.
        if (!sizing) {
            // Some of the frame stays on the screen to be grabbed again: at a width of 200 on a
            // screen 640 wide, x runs from -192 to 632. The sign of dy turns because window
            // positions count upwards.
            x = std::clamp(x + dx, -cx + 8, screen.w - 8);
            y = std::clamp(y - dy, -cy + 8, screen.h - 4);
        } else {
            if (edges & 2) cx = std::max(minCx, cx + dx);
            // The right edge stands still, even at the least width: with x = 100, cx = 200, minCx
            // = 80 and dx = 150, the width becomes 80 and x 220, so the edge remains at 300.
            if (edges & 1) {
                int ncx = std::max(minCx, cx - dx);
                x += cx - ncx;
                cx = ncx;
            }
            if (edges & 4) {
                int ncy = std::max(minCy, cy + dy);
                // The position is the bottom left corner, so growing downwards lowers y and keeps
                // the top in place. The top edge, below, needs a change of height alone.
                y -= ncy - cy;
                cy = ncy;
            }
            if (edges & 8) cy = std::max(minCy, cy - dy);
        }
        d.setWindowPos(*f, 0, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
    };
    HWND oldCapture = d.capture();
    HWND oldFocus = d.focus();
    // The class is registered by the first session and found by later ones.
    if (!d.findClass("#tracker")) d.registerClass({"#tracker", trackerProc, 0, 0});
    // A hidden window takes the keyboard and the mouse while the frame follows them.
    HWND tracker = d.createWindow(HWND_DESKTOP, "#tracker", "", 0, 0, 0, 0, 0, 0, HWND_BOTTOM, 0, nullptr);
    d.setCapture(tracker);
    d.setFocus(tracker);
    const int step = d.look().trackStep();
    Tracking t(tracker, [&](Tracking& tr, const QMSG& m) {
        switch (m.msg) {
            case WM_MOUSEMOVE: {
                Point now = d.mousePosition();
                // Moves are applied as steps from the previous position, so `last` has to follow
                // every one.
                if (!keyboard) apply(now.x - last.x, now.y - last.y);
                last = now;
                break;
            }
            case WM_BUTTON1UP:
                // A drag ends when the button is released. A keyboard session ignores that and
                // ends on a press, so the release of a click that chose the menu item does not
                // stop it.
                if (!keyboard) tr.done = true;
                break;
            case WM_BUTTON1DOWN:
                if (keyboard) tr.done = true;
                break;
            case WM_CHAR: {
                USHORT fs = SHORT1FROMMP(m.mp1), vk = SHORT2FROMMP(m.mp2);
                // Each key reports its release too; without this test a single press would count
                // twice.
                if (fs & KC_KEYUP) break;
                if (vk == VK_ESC) {
                    tr.done = tr.cancelled = true;
                } else if (vk == VK_NEWLINE || vk == VK_ENTER) {
                    tr.done = true;
                } else if (vk == VK_LEFT) {
                    apply(-step, 0);
                } else if (vk == VK_RIGHT) {
                    apply(step, 0);
                } else if (vk == VK_UP) {
                    apply(0, -step);
                } else if (vk == VK_DOWN) {
                    apply(0, step);
                }
                break;
            }
            default:
                break;
        }
    });
    ModalLoop(d, t).run();
    if (t.cancelled) d.setWindowPos(*f, 0, origX, origY, origCx, origCy, SWP_MOVE | SWP_SIZE);
    // Once the user has really changed the rectangle, the frame no longer follows the size of the
    // screen. A cancelled session, or one that ends where it began, leaves that as it was.
    if (FrameData* fd = frameData(d, h); fd && !t.cancelled && (x != origX || y != origY || cx != origCx || cy != origCy))
        fd->fillsScreen = false;
    d.destroyWindow(tracker);
    d.setCapture(oldCapture);
    // Paints and timers ran during the loop, so the window that had the focus may be gone.
    if (d.find(oldFocus)) d.setFocus(oldFocus);
}

}  // namespace vx
