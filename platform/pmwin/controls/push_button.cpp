// The push button control.
#include "control_paint.h"
#include "desktop.h"
#include "system_classes.h"

namespace vx {

namespace {

struct ButtonData final : ControlData {
    bool pressed = false;
};

constexpr ULONG kDefaultStyle = 0x0400;  // BS_DEFAULT

void click(Desktop& d, Window& w) {
    d.post(w.owner ? w.owner : w.parent, WM_COMMAND, MPFROMSHORT(w.id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

}  // namespace

MRESULT EXPENTRY buttonWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* b = w->controlAs<ButtonData>();
    switch (msg) {
        case WM_CREATE:
            w->control = std::make_unique<ButtonData>();
            return 0;
        case WM_PAINT: {
            ControlPaint paint(d, *w);
            Painter& p = paint.painter();
            ButtonLook look;
            look.text = w->text;
            look.isDefault = (w->style & kDefaultStyle) != 0;
            look.pressed = b && b->pressed;
            look.focused = d.focus() == hwnd;
            look.enabled = w->enabled();
            d.look().drawPushButton(p, look);
            return 0;
        }
        case WM_SETFOCUS:
        case WM_ENABLE:
            repaint(d, *w);
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            if (!w->enabled() || !b) return 0;
            d.setFocus(hwnd);
            b->pressed = true;
            d.setCapture(hwnd);
            repaint(d, *w);
            return 0;
        case WM_BUTTON1UP:
            if (b && b->pressed) {
                b->pressed = false;
                d.setCapture(0);
                repaint(d, *w);
                SHORT x = SHORT(SHORT1FROMMP(mp1)), y = SHORT(SHORT2FROMMP(mp1));
                if (x >= 0 && y >= 0 && x < w->cx && y < w->cy) click(d, *w);
            }
            return 0;
        case WM_CHAR: {
            USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
            if (!(fs & KC_KEYUP) && (vk == VK_SPACE || vk == VK_NEWLINE || vk == VK_ENTER) && w->enabled()) {
                click(d, *w);
                return TRUE;
            }
            return d.send(w->parent, msg, mp1, mp2);
        }
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

MRESULT EXPENTRY staticWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    if (msg == WM_PAINT) {
        ControlPaint paint(d, *w);
        Painter& p = paint.painter();
        p.fill(p.bounds(), d.look().dialogColour());
        p.text(0, p.font().ascender, w->text, d.look().dialogTextColour(), true);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace vx
