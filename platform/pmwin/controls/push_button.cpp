// The push button control.
#include "control_paint.h"
#include "desktop.h"
#include "system_classes.h"

namespace vx {

namespace {

struct ButtonData final : ControlData {
    bool pressed = false;
    bool homeDefault = false;  // made with BS_DEFAULT: the default whenever no button has the focus
};

constexpr ULONG kDefaultStyle = BS_DEFAULT;

// The command goes to the owner (a dialog's buttons have the dialog), saying whether the mouse gave it.
void click(Desktop& d, Window& w, bool pointer) {
    d.post(w.owner ? w.owner : w.parent, WM_COMMAND, MPFROMSHORT(w.id),
           MPFROM2SHORT(CMDSRC_PUSHBUTTON, pointer ? TRUE : FALSE));
}

void repaint(Desktop& d, Window& w) { d.invalidate(w, Region(Rect{0, 0, w.cx, w.cy}), false); }

// The default emphasis follows the focus among the push buttons of one window: the focused
// button is the one Enter presses, so it is drawn as the default; once the focus leaves the
// buttons, the emphasis goes back to the button made default.
void moveDefault(Desktop& d, Window& w, HWND focused) {
    Window* parent = d.find(w.parent);
    if (!parent) return;
    Window* f = d.find(focused);
    const bool toButton = f && f->parent == w.parent && f->wclass == w.wclass;
    for (HWND k : parent->children) {
        Window* c = d.find(k);
        auto* cb = c && c->wclass == w.wclass ? c->controlAs<ButtonData>() : nullptr;
        if (cb) d.send(k, BM_SETDEFAULT, MPFROMSHORT(toButton ? k == focused : cb->homeDefault), 0);
    }
}

}  // namespace

MRESULT EXPENTRY buttonWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Desktop& d = *Desktop::get();
    Window* w = d.find(hwnd);
    if (!w) return 0;
    auto* b = w->controlAs<ButtonData>();
    switch (msg) {
        case WM_CREATE: {
            auto data = std::make_unique<ButtonData>();
            data->homeDefault = (w->style & kDefaultStyle) != 0;
            w->control = std::move(data);
            return 0;
        }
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
            moveDefault(d, *w, SHORT1FROMMP(mp2) ? hwnd : HWNDFROMMP(mp1));
            repaint(d, *w);
            return 0;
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
                if (x >= 0 && y >= 0 && x < w->cx && y < w->cy) click(d, *w, true);
            }
            return 0;
        case WM_CHAR: {
            USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
            if (!(fs & KC_KEYUP) && (vk == VK_SPACE || vk == VK_NEWLINE || vk == VK_ENTER) && w->enabled()) {
                click(d, *w, false);
                return TRUE;
            }
            return d.send(w->parent, msg, mp1, mp2);
        }
        case BM_CLICK:
            if (w->enabled()) click(d, *w, false);
            return 0;
        case BM_SETDEFAULT: {
            ULONG style = SHORT1FROMMP(mp1) ? (w->style | kDefaultStyle) : (w->style & ~kDefaultStyle);
            if (style != w->style) {
                w->style = style;
                repaint(d, *w);
            }
            return TRUE;
        }
        case WM_QUERYDLGCODE:
            return MRESULT(DLGC_BUTTON | DLGC_PUSHBUTTON | ((w->style & kDefaultStyle) ? DLGC_DEFAULT : 0));
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace vx
