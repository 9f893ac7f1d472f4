// Dialogs from templates: the frame where the template puts it, and its items in order.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "dialog.h"
#include "dialog_fit.h"
#include "dialog_template.h"
#include "frame.h"
#include "system_classes.h"

namespace vx {

namespace {

std::string classOf(const res::DialogItemData& item) {
    if (!item.className.empty()) return item.className;
    const char* sys = systemClassName(reinterpret_cast<PCSZ>(std::uintptr_t(0xffff0000UL | item.predefinedClass)));
    return sys ? sys : "";
}

Size charBox(const Desktop& d) {
    const FontInfo& fi = d.font().info();
    return {std::max(1, fi.aveCharWidth), std::max(1, fi.maxBaselineExt)};
}

// The dialog's size on the device, as the template gives it.
Size dialogSize(Desktop& d, const res::DialogItemData& t) {
    Rect size = d.look().placeDialogItem({0, 0, t.cx, t.cy}, charBox(d), {});
    return {size.width(), size.height()};
}

// The dialog's bottom-left corner and size on the desktop (y up), where the template asks for
// it, moved just enough to be whole on the screen.
Rect dialogPlace(Desktop& d, HWND owner, const res::DialogItemData& t, Size size) {
    const Size screen = d.surface().size();
    Rect at = d.look().placeDialogItem({t.x, t.y, t.x, t.y}, charBox(d), {});
    // Placed from the owner's corner unless the template aligns it with the screen or the mouse.
    Window* o = d.find(owner);
    if (t.style & FS_MOUSEALIGN) {
        Point m = d.mousePosition();
        at = at.translated(m.x, screen.h - 1 - m.y);
    } else if (o && owner != HWND_DESKTOP && !(t.style & FS_SCREENALIGN)) {
        Rect sr = d.screenRect(*o);
        at = at.translated(sr.x0, screen.h - sr.y1);
    }
    int cx = size.w, cy = size.h;
    int x = std::clamp(at.x0, 0, std::max(0, screen.w - cx));
    // Taller than the screen, its top stays in sight.
    int y = cy > screen.h ? screen.h - cy : std::clamp(at.y0, 0, screen.h - cy);
    return Rect::fromSize(x, y, cx, cy);
}

// Where the dialog goes in its parent: placed on the screen, then counted from the parent's
// own corner when that is not the desktop.
Rect placeInParent(Desktop& d, HWND parent, HWND owner, const res::DialogItemData& t, Size size) {
    Rect place = dialogPlace(d, owner, t, size);
    if (parent == HWND_DESKTOP) return place;
    Rect pr = d.screenRect(*d.find(parent));
    return place.translated(-pr.x0, -(d.surface().size().h - pr.y1));
}

// The template's items where the template puts them, each kept within `inside` of a dialog of
// `size`, and then, on a screen too small for the template, fitted to it; `size` becomes the
// dialog's size that fits.
std::vector<Rect> fitItems(Desktop& d, const std::vector<res::DialogItemData>& items, const Rect& inside,
                           Size& size) {
    const Size box = charBox(d);
    std::vector<FitItem> fit;
    fit.reserve(items.size());
    for (const res::DialogItemData& item : items) {
        Rect r = d.look().placeDialogItem({item.x, item.y, item.x + item.cx, item.y + item.cy}, box, inside);
        fit.push_back(fitItem(d, item, classOf(item), r));
    }
    size = fitDialog(fit, size, inside, d.surface().size(), box.w);
    std::vector<Rect> rects;
    rects.reserve(fit.size());
    for (const FitItem& f : fit) rects.push_back(f.r);
    return rects;
}

bool createItems(Desktop& d, HWND dialog, HWND parent, const std::vector<res::DialogItemData>& items,
                 const std::vector<Rect>& rects) {
    const Size box = charBox(d);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const res::DialogItemData& item = items[i];
        Rect r = i < rects.size()
                     ? rects[i]
                     : d.look().placeDialogItem({item.x, item.y, item.x + item.cx, item.y + item.cy}, box, {});
        PVOID ctl = item.controlData.empty() ? nullptr : const_cast<std::uint8_t*>(item.controlData.data());
        HWND h = d.createWindow(parent, classOf(item), item.text, item.style, r.x0, r.y0, r.width(), r.height(),
                                dialog, HWND_BOTTOM, item.id, ctl);
        if (!h) return false;
        if (!item.children.empty() && !createItems(d, dialog, h, item.children, {})) return false;
    }
    return true;
}

// The item that takes the focus first: the template's choice, else the first tab stop.
HWND firstFocus(Desktop& d, HWND dialog, std::uint16_t focusItem) {
    Window* w = d.find(dialog);
    if (!w) return 0;
    if (focusItem != res::kDialogNoFocus && focusItem >= 1 && focusItem <= w->children.size())
        return w->children[focusItem - 1];
    for (HWND k : w->children)
        if (Window* c = d.find(k); c && (c->style & WS_TABSTOP) && c->enabled()) return k;
    return 0;
}

}  // namespace

HWND createDialog(Desktop& d, HWND parent, HWND owner, PFNWP proc, std::span<const std::uint8_t> bytes,
                  PVOID createParams) {
    auto parsed = res::parseDialogTemplate(bytes);
    if (!parsed.ok() || !proc) return 0;
    const res::DialogTemplateData& t = parsed.value();
    if (!d.find(parent)) parent = HWND_DESKTOP;
    ULONG flags = 0;
    if (t.window.controlData.size() >= sizeof flags) std::memcpy(&flags, t.window.controlData.data(), sizeof flags);
    const Size size = dialogSize(d, t.window);
    Rect place = placeInParent(d, parent, owner, t.window, size);
    HWND dlg = d.createWindow(parent, "#frame", t.window.text, t.window.style & ~WS_VISIBLE, place.x0, place.y0,
                              place.width(), place.height(), owner, HWND_TOP, t.window.id, &flags);
    Window* w = d.find(dlg);
    FrameData* fd = frameData(d, dlg);
    if (!w || !fd) return 0;
    fd->dialog = true;
    fd->focusBefore = d.focus();
    Size border = frameBorder(d, fd->createFlags);
    Size fitted{w->cx, w->cy};
    std::vector<Rect> rects =
        fitItems(d, t.window.children, {border.w, border.h, w->cx - border.w, w->cy - border.h}, fitted);
    // A dialog made smaller for the screen goes where the template would put that size.
    if (fitted.w != w->cx || fitted.h != w->cy) {
        place = placeInParent(d, parent, owner, t.window, fitted);
        d.setWindowPos(*w, 0, place.x0, place.y0, fitted.w, fitted.h, SWP_MOVE | SWP_SIZE);
    }
    // From here on the dialog procedure sees the frame's messages; WinDefDlgProc passes on the rest.
    w->proc = proc;
    if (!createItems(d, dlg, dlg, t.window.children, rects)) {
        d.destroyWindow(dlg);
        return 0;
    }
    HWND focus = firstFocus(d, dlg, t.focusItem);
    MRESULT moved = d.send(dlg, WM_INITDLG, MPFROMHWND(focus), MPFROMP(createParams));
    if (!d.find(dlg)) return 0;
    if (!moved) d.setFocus(d.find(focus) ? focus : dlg);
    return dlg;
}

HWND dialogItemOf(Desktop& d, HWND dialog, HWND h) {
    for (Window* w = d.find(h); w && w->hwnd != HWND_DESKTOP; w = d.find(w->parent))
        if (w->parent == dialog) return w->hwnd;
    return 0;
}

}  // namespace vx
