#include "desktop.h"

namespace vx {

void Desktop::invalidate(Window& w, const Region& local, bool includeChildren) {
    if (!isShowing(w)) return;
    Rect sr = screenRect(w);
    Region vis = visibleRegion(w);
    vis.translate(-sr.x0, -sr.y0);
    Region add = local;
    add.intersect(vis);
    w.update.add(add);
    if (!includeChildren) return;
    for (HWND k : w.children) {
        Window* kid = find(k);
        if (!kid) continue;
        Rect kr = screenRect(*kid).translated(-sr.x0, -sr.y0);
        Region part = local;
        part.intersect(kr);
        if (part.empty()) continue;
        part.translate(-kr.x0, -kr.y0);
        invalidate(*kid, part, true);
    }
}

void Desktop::invalidateScreen(const Rect& screen) {
    Window& desk = desktopWindow();
    invalidate(desk, Region(screen), true);
}

HWND Desktop::windowNeedingPaint() const {
    // Top-level windows first, front to back, so that what the user looks at comes first.
    std::vector<const Window*> stack{find(HWND_DESKTOP)};
    const Window* found = nullptr;
    while (!stack.empty()) {
        const Window* w = stack.back();
        stack.pop_back();
        if (!w || !w->visible()) continue;
        if (!w->update.empty()) {
            found = w;
            if (w->hwnd != HWND_DESKTOP) return w->hwnd;
        }
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(find(*it));
    }
    return found ? found->hwnd : 0;
}

HPS Desktop::beginPaint(Window& w, RECTL* updateRect) {
    Rect sr = screenRect(w);
    Region clip = w.update;
    clip.translate(sr.x0, sr.y0);
    clip.intersect(visibleRegion(w));
    if (updateRect) {
        Rect b = w.update.bounds();
        *updateRect = {b.x0, w.cy - b.y1, b.x1, w.cy - b.y0};
        if (b.empty()) *updateRect = {0, 0, 0, 0};
    }
    w.update.clear();
    auto ps = std::make_unique<PresentationSpace>(surface(), font());
    ps->place(sr, clip);
    HPS h = spaces_.add(std::move(ps));
    psOwner_[h] = w.hwnd;
    return h;
}

HPS Desktop::getPS(Window& w) {
    auto ps = std::make_unique<PresentationSpace>(surface(), font());
    ps->place(screenRect(w), visibleRegion(w));
    HPS h = spaces_.add(std::move(ps));
    psOwner_[h] = w.hwnd;
    return h;
}

bool Desktop::releasePS(HPS hps) {
    if (!spaces_.remove(hps)) return false;
    psOwner_.erase(hps);
    return true;
}

Window* Desktop::psWindow(HPS hps) const {
    auto it = psOwner_.find(hps);
    return it == psOwner_.end() ? nullptr : find(it->second);
}

void Desktop::updateWindow(Window& w) {
    // Paints the window and its children at once, parents first.
    std::vector<HWND> order{w.hwnd};
    for (std::size_t i = 0; i < order.size(); ++i) {
        Window* c = find(order[i]);
        if (!c) continue;
        for (HWND k : c->children) order.push_back(k);
    }
    for (HWND h : order) {
        Window* c = find(h);
        if (c && c->visible() && !c->update.empty()) send(h, WM_PAINT, 0, 0);
    }
}

void Desktop::scrollWindow(Window& w, int dx, int dy) {
    // dx, dy are in window terms: x right, y up.
    Rect sr = screenRect(w);
    Region vis = visibleRegion(w);
    int sdx = dx, sdy = -dy;
    Region moved;
    if (vis.rects().size() == 1 && vis.rects()[0] == sr) {
        Rect dst = sr.intersect(sr.translated(sdx, sdy));
        if (!dst.empty()) {
            surface().move(dst.translated(-sdx, -sdy), sdx, sdy);
            moved.add(dst);
        }
    }
    // What was waiting to be painted moves with the contents.
    if (!w.update.empty()) w.update.translate(sdx, sdy);
    Region uncovered = vis;
    uncovered.subtract(moved);
    uncovered.translate(-sr.x0, -sr.y0);
    uncovered.intersect(Rect{0, 0, w.cx, w.cy});
    w.update.intersect(Rect{0, 0, w.cx, w.cy});
    invalidate(w, uncovered, false);
}

}  // namespace vx
