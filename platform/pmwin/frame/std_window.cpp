// WinCreateStdWindow: a frame with the controls its flags ask for and a client.
#include <algorithm>

#include "frame.h"
#include "system_classes.h"

namespace vx {

namespace {

// The shell gives a new frame the whole screen, cascading nothing: one program, one desktop.
void shellPosition(Desktop& d, Window& f, FrameData& fd) {
    Size s = d.surface().size();
    d.setWindowPos(f, 0, 0, 0, s.w, s.h, SWP_MOVE | SWP_SIZE);
    // Makes the frame follow later changes of the screen size. Unlike a maximized frame it keeps
    // its border and can be moved.
    fd.fillsScreen = true;
}

}  // namespace

HWND createStdWindow(Desktop& d, HWND parent, ULONG flStyle, ULONG flags, PCSZ clientClass, PCSZ title,
                     ULONG styleClient, HMODULE hmod, USHORT id, HWND* clientOut) {
    // Cleared first, so the caller reads 0 when the frame fails or has no client.
    if (clientOut) *clientOut = 0;
    // Created hidden and without size, whatever the style says, so that the frame does not appear
    // before its controls exist. The flags reach WM_CREATE through the last argument.
    HWND frame = d.createWindow(parent, "#frame", title ? title : "", flStyle & ~WS_VISIBLE, 0, 0, 0, 0, 0,
                                HWND_TOP, id, &flags);
    FrameData* fd = frameData(d, frame);
    if (!fd) return 0;
    std::vector<MenuItem> menu;
    // A missing menu does not stop the creation; the list is then simply empty.
    loadFrameResources(d, *fd, flags, hmod, id, menu);
    const ULONG vis = WS_VISIBLE;
    // The controls start without size, and layoutFrame later finds them by their FID_ ids, so each
    // must carry the right one.
    if (flags & FCF_SYSMENU)
        d.createWindow(frame, "#sysmenubutton", "", vis, 0, 0, 0, 0, frame, HWND_TOP, FID_SYSMENU, nullptr);
    if (flags & FCF_TITLEBAR)
        d.createWindow(frame, "#titlebar", title ? title : "", vis, 0, 0, 0, 0, frame, HWND_TOP, FID_TITLEBAR,
                       nullptr);
    // One control serves both buttons and reads from the frame's flags which of them to show.
    if (flags & (FCF_MINBUTTON | FCF_MAXBUTTON))
        d.createWindow(frame, "#minmax", "", vis, 0, 0, 0, 0, frame, HWND_TOP, FID_MINMAX, nullptr);
    if (flags & FCF_MENU) createMenuBar(d, frame, std::move(menu));
    if (flags & FCF_VERTSCROLL)
        d.createWindow(frame, "#scrollbar", "", vis | SBS_VERT, 0, 0, 0, 0, frame, HWND_TOP, FID_VERTSCROLL,
                       nullptr);
    if (flags & FCF_HORZSCROLL)
        d.createWindow(frame, "#scrollbar", "", vis | SBS_HORZ, 0, 0, 0, 0, frame, HWND_TOP, FID_HORZSCROLL,
                       nullptr);
    HWND client = 0;
    if (clientClass && *clientClass) {
        // The client goes to the bottom of the order, beneath the frame controls, and its id is
        // how the frame finds it to pass messages on.
        client = d.createWindow(frame, clientClass, "", styleClient | WS_VISIBLE, 0, 0, 0, 0, frame,
                                HWND_BOTTOM, FID_CLIENT, nullptr);
        if (clientOut) *clientOut = client;
    }
    // Looked up again, because the client's own creation code has run by now and may have
    // destroyed the frame.
    if (Window* f = d.find(frame)) {
        // The size is set before the frame is shown, so it first appears with its children in
        // place.
        if (flags & FCF_SHELLPOSITION) shellPosition(d, *f, *fd);
        if (!fd->iconArgb.empty() && d.look().showsIcons())
            d.presenter().setIcon(fd->iconArgb.data(), fd->iconSize, fd->iconSize);
        if (flStyle & WS_VISIBLE) {
            // Without SWP_MOVE and SWP_SIZE the zeros are ignored, and the frame is shown where it
            // is.
            d.setWindowPos(*f, 0, 0, 0, 0, 0, SWP_SHOW);
            d.activate(frame);
            if (client) d.setFocus(client);
        }
    }
    return frame;
}

}  // namespace vx

extern "C" HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                                   PCSZ pszTitle, ULONG styleClient, HMODULE hmod, USHORT idResources,
                                   PHWND phwndClient) {
    vx::Desktop* d = vx::Desktop::get();
    // The flags are required and are handed on by value, so the caller's variable is not changed.
    if (!d || !pflCreateFlags) return 0;
    return vx::createStdWindow(*d, hwndParent, flStyle, *pflCreateFlags, pszClientClass, pszTitle, styleClient,
                               hmod, idResources, phwndClient);
}
