// Minimizing, maximizing and restoring a frame.
#include <algorithm>

#include "frame.h"

namespace vx {

namespace {

// Keeps the normal rectangle alone. A frame of 300 by 200 that is maximized and then minimized
// still restores to 300 by 200, because the second call returns early.
void remember(Window& f, FrameData& fd) {
    if (fd.minimized || fd.maximized) return;
    fd.restoreX = f.x;
    fd.restoreY = f.y;
    fd.restoreCx = f.cx;
    fd.restoreCy = f.cy;
}

}  // namespace

void minimizeFrame(Desktop& d, HWND h) {
    Window* f = d.find(h);
    FrameData* fd = frameData(d, h);
    if (!f || !fd || fd->minimized || !(fd->createFlags & FCF_MINBUTTON)) return;
    // Has to come before the flags change, or remember would take the frame for minimized and
    // store nothing.
    remember(*f, *fd);
    fd->minimized = true;
    fd->maximized = false;
    // Icons line up along the bottom of the desktop.
    const Size icon{int(d.sysValues().get(SV_CXICON)), int(d.sysValues().get(SV_CYICON))};
    IconicFrame iconic = d.look().iconicFrame(icon, d.font().info());
    // Wide enough for the title beneath it, where the screen has room.
    std::string_view title = f->text;
    if (Window* t = d.find(d.childWithId(h, FID_TITLEBAR))) title = t->text;
    int titleWidth = d.font().textWidth(reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    int room = d.surface().size().w - iconic.at.x;
    // With an iconic width of 80, a title of 150 and room for 100, the result is 100; a title of
    // 60 leaves it at 80.
    iconic.size.w = std::max(iconic.size.w, std::min(titleWidth, room));
    // With the minimized flag set, this hides the controls and the client.
    layoutFrame(d, h);
    d.setWindowPos(*f, 0, iconic.at.x, iconic.at.y, iconic.size.w, iconic.size.h, SWP_MOVE | SWP_SIZE);
    // The focus must not stay in a child that has just been hidden, so the frame takes it.
    if (d.focus() && d.isDescendant(d.focus(), h)) d.setFocus(h);
    d.invalidate(*f, Region(Rect{0, 0, f->cx, f->cy}), false);
}

void maximizeFrame(Desktop& d, HWND h) {
    Window* f = d.find(h);
    FrameData* fd = frameData(d, h);
    if (!f || !fd || fd->maximized || !(fd->createFlags & FCF_MAXBUTTON)) return;
    remember(*f, *fd);
    bool wasMin = fd->minimized;
    fd->minimized = false;
    fd->maximized = true;
    Size s = d.surface().size();
    d.setWindowPos(*f, 0, 0, 0, s.w, s.h, SWP_MOVE | SWP_SIZE);
    // A frame that already filled the screen keeps its size but loses its border, so the children
    // have to be placed anew in any case.
    layoutFrame(d, h);
    if (wasMin) d.activate(h);
    d.invalidate(*f, Region(Rect{0, 0, f->cx, f->cy}), true);
}

void restoreFrame(Desktop& d, HWND h) {
    Window* f = d.find(h);
    FrameData* fd = frameData(d, h);
    if (!f || !fd || (!fd->minimized && !fd->maximized)) return;
    // Both flags go, so a frame minimized from the maximized state returns to its normal size.
    fd->minimized = false;
    fd->maximized = false;
    d.setWindowPos(*f, 0, fd->restoreX, fd->restoreY, fd->restoreCx, fd->restoreCy, SWP_MOVE | SWP_SIZE);
    layoutFrame(d, h);
    HWND client = d.childWithId(h, FID_CLIENT);
    d.activate(h);
    if (client) d.setFocus(client);
    d.invalidate(*f, Region(Rect{0, 0, f->cx, f->cy}), true);
}

}  // namespace vx
