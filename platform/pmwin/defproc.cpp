#include "desktop.h"

using vx::Desktop;

extern "C" MRESULT EXPENTRY WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop* d = Desktop::get();
    if (!d) return 0;
    vx::Window* w = d->find(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_CLOSE:
            d->post(0, WM_QUIT, 0, 0);
            return 0;
        case WM_PAINT: {
            HPS hps = d->beginPaint(*w, nullptr);
            d->releasePS(hps);
            return 0;
        }
        case WM_CHAR:
        case WM_MOUSEWHEEL:
        case WM_SYSCOMMAND:
            // Keys and commands that a window leaves alone go on to its parent's frame.
            if (w->parent && w->parent != HWND_DESKTOP) return d->send(w->parent, msg, mp1, mp2);
            return 0;
        case WM_HELP:
            // Help goes up the owners; a frame hands it to its client, so a client that leaves
            // it alone ends it here rather than giving it back to the frame.
            if (w->id == FID_CLIENT && w->owner == w->parent) return 0;
            if (w->owner) return d->send(w->owner, msg, mp1, mp2);
            return 0;
        case WM_TRANSLATEACCEL:
        case WM_QUERYDLGCODE:
            return 0;
        default:
            return 0;
    }
}
